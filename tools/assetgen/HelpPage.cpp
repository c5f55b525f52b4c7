// The player's guide opened by the main menu's "Help" and the quick help's "MORE HELP".
#include "tools/assetgen/HelpPage.h"

#include <string_view>

namespace marrowby::assetgen {

namespace {

// The guide is one self-contained page with its style sheet inline and no external files, stored
// as a raw string. The HTML delimiter lets the text contain quotes, backslashes and parentheses
// without escapes. Dashes, minus signs and the multiplication sign are written as HTML entities.
// Each contents link points to the id of an h2 heading, so renaming one side breaks the link
// unless the other is renamed too. The "keys" anchor is also the target of a link in the first
// section. The string ends with a newline after the closing html tag.
constexpr std::string_view Page = R"HTML(<!DOCTYPE html>
<html lang="en">
<head>
<meta charset="utf-8">
<title>Marrowby - Player's Guide</title>
<style>
body { font-family: Arial, Helvetica, sans-serif; background: #1c2233; color: #e8e8e8; margin: 0; }
header { background: linear-gradient(#2d3c66, #141a2c); padding: 18px 32px; border-bottom: 3px solid #d4aa3c; }
header h1 { margin: 0; color: #f4ce50; letter-spacing: 4px; }
header p { margin: 4px 0 0; color: #b8c4e0; }
main { max-width: 900px; margin: 0 auto; padding: 8px 32px 40px; line-height: 1.5; }
h2 { color: #f4ce50; border-bottom: 1px solid #4a5a88; padding-bottom: 4px; margin-top: 32px; }
h3 { color: #9fc4ff; }
a { color: #9fc4ff; }
table { border-collapse: collapse; margin: 10px 0; }
th, td { border: 1px solid #4a5a88; padding: 4px 10px; text-align: left; }
th { background: #2d3c66; }
.tip { background: #26324f; border-left: 4px solid #d4aa3c; padding: 8px 14px; margin: 12px 0; }
nav ol { columns: 2; }
kbd { background: #33405f; border: 1px solid #6a7aa8; border-radius: 3px; padding: 0 5px; }
</style>
</head>
<body>
<header>
<h1>MARROWBY</h1>
<p>Quillane Tycoon &mdash; the player's guide</p>
</header>
<main>
<nav>
<h2>Contents</h2>
<ol>
<li><a href="#start">Starting a game</a></li>
<li><a href="#map">The world map</a></li>
<li><a href="#travel">Travel and encounters</a></li>
<li><a href="#market">Trading on the market</a></li>
<li><a href="#forces">Company forces and the escort</a></li>
<li><a href="#stations">Company stations</a></li>
<li><a href="#combat">Combat</a></li>
<li><a href="#banks">Robbing a bank</a></li>
<li><a href="#day">The end of the day and world politics</a></li>
<li><a href="#missions">Missions and scores</a></li>
<li><a href="#tips">Tips for new directors</a></li>
<li><a href="#keys">Screen and keys</a></li>
</ol>
</nav>

<h2 id="start">1. Starting a game</h2>
<p>You run a private company that flies cargo planes between the 117 countries of the world, buys
and sells weapons, vehicles, aircraft, hired people and weapons of mass destruction, keeps an armed
escort, opens stations abroad and fights when it has to. Every game is one <b>mission</b>.</p>
<ol>
<li>Press <b>New Game</b> on the main menu and pick a mission from the list. The panel on the right
shows its objective, its time limit, the cash, units and stations you start with and the state of
the world. <b>Mission 1 is a guided tour</b>: play it first.</li>
<li>Choose your <b>character</b>. Each of the thirteen characters has different combat strengths;
your character travels with the company and counts in battle as one of your units. If your
character dies, the mission is lost.</li>
<li>Type your name and your company's name (or pick one from the list) and press <b>Confirm</b>.</li>
<li>Read the <b>briefing</b>, then click anywhere to reach the world map.</li>
</ol>
<p><b>Load Game</b> continues a saved game; saved games live in the <code>SAVE</code> folder
(see <a href="#keys">where your games are kept</a>).</p>

<h2 id="map">2. The world map</h2>
<p>The world map is the centre of the game: every other screen opens from it and returns to it.
Time passes only when you travel or fight, so take as long as you like to plan.</p>
<h3>Reading the map</h3>
<ul>
<li>Click a <b>region name</b> to zoom into Europe, North America, South America, the Middle East,
Asia or Africa; the arrows at the map's edges lead to the neighbouring regions.</li>
<li><b>Standard</b> colours the countries by their political situation, <b>My Status</b> by how the
country sees your company, <b>Detail</b> shows both.</li>
<li>The yellow circle marks where you are. Small icons mark your stations.</li>
<li>The card on the right describes the country under the mouse: its level (1 to 5 marks), its
political status and your company's status there.</li>
</ul>
<h3>Political status</h3>
<table>
<tr><th>Status</th><th>What it means for you</th></tr>
<tr><td>Normal</td><td>Ordinary prices, ordinary risks.</td></tr>
<tr><td>Disorder</td><td>Small arms and light vehicles sell for more.</td></tr>
<tr><td>Sanctions</td><td>Another country blocks the air space: flying in may bring its air force.</td></tr>
<tr><td>Cold war</td><td>Heavy weapons and aircraft fetch high prices.</td></tr>
<tr><td>Civil war</td><td>Good prices, but criminals appear on landing.</td></tr>
<tr><td>War</td><td>The best prices for weapons, and a war zone in the air.</td></tr>
</table>
<h3>Company status in a country</h3>
<p>Every country rates your company from &minus;100 to 100: <b>State Enemy</b> (&minus;100 to &minus;34),
<b>Neutral</b> or <b>Ally</b> (34 to 100). Enemies send their police and army after you on
landing; allies leave you in peace. Fighting a country's forces or robbing its bank makes it an
enemy.</p>

<h2 id="travel">3. Travel and encounters</h2>
<p>Click a country to open the travel card: it shows the distance from where you are and the
<b>flight time</b>, which depends on the speed of your cargo planes. Press <b>TRAVEL</b> to fly, or click
elsewhere to cancel. Faster cargo planes save days; a bigger fleet carries more cargo.</p>
<p>Trouble can meet you in the air (the destination's air force, a sanctions zone, a war zone) or
on landing (customs, police, the army, criminals, authorities that find weapons of mass
destruction in your cargo, an enemy group). Each encounter tells you what is happening and lets
you choose:</p>
<ul>
<li><b>Fight</b> &ndash; a battle follows (see <a href="#combat">Combat</a>);</li>
<li><b>Pay</b> &ndash; customs tax and criminals can be paid off with the sum shown;</li>
<li><b>Runaway</b> or <b>Let them go</b> &ndash; you turn back or leave the country.</li>
</ul>
<div class="tip">Customs is cheap to pay and costly to fight. Save your battles for the fights
that pay.</div>

<h2 id="market">4. Trading on the market</h2>
<p>Press the market button on the map to trade in the country you are in. The upper grid lists what
the country offers, the lower grid your cargo. The group buttons filter the offers: Small Arms,
Army, Air Force, Human, Mass Destruction or All Items.</p>
<ul>
<li><b>BUY</b> and <b>BUY 5</b> load goods into your cargo; <b>SELL</b> and <b>SELL ALL</b> sell the
selected lot at the price the country offers now. The "Offers" column shows what this country
pays for each lot you carry; 0 means it is not interested.</li>
<li>Small arms come in boxes of 100 pieces.</li>
<li>A country's <b>level</b> decides which ranks (the stars) it trades: levels 1 and 2 trade ranks
0 and 1, levels 3 and 4 ranks 1 and 2, level 5 ranks 1 to 3. Rich countries are not interested in
cheap rank-0 goods.</li>
<li>Goods are cheaper in the country that makes them. Prices rise with unrest: disorder, cold
war, civil war and war each raise the prices of certain goods.</li>
<li>Every day each country's prices drift up or down by up to 3%.</li>
<li>When you own stations, the panel on the right shows what the selected item would sell for in
each station's country and the profit compared with here.</li>
</ul>
<div class="tip">Buy rank-1 and rank-2 goods in a calm country that makes them, fly them to a
neighbour at war, and sell. The green notes that fly across the screen show your profit.</div>

<h2 id="forces">5. Company forces and the escort</h2>
<p>Besides cargo, you can hire units for your company: <b>Buy for Company Forces</b> on the market
adds the selected unit (an aircraft, a vehicle or a person) to your own forces. Your units travel
with you as the <b>escort</b> unless a station keeps them.</p>
<table>
<tr><th>Kind of unit</th><th>Good for</th></tr>
<tr><td>Secretaries and escorts</td><td>"Convert" strength: they win over the other side in women combat.</td></tr>
<tr><td>Lawyers</td><td>Legal strength: court battles with customs and authorities.</td></tr>
<tr><td>Bodyguards, criminals, agents, police</td><td>Urban strength: fights in cities and banks.</td></tr>
<tr><td>Soldiers, vehicles, artillery, tanks</td><td>Army strength: fights with armies.</td></tr>
<tr><td>Fighters, attackers, bombers, helicopters</td><td>Air strength, and most of them are strong on the ground too.</td></tr>
<tr><td>Cargo planes</td><td>Cargo room and speed; every plane needs room of its own.</td></tr>
</table>
<p>The escort screen lists your units with their strengths and experience. You can <b>sell</b> a
unit or <b>repair</b> a damaged one for a price. Units gain experience in battle.</p>

<h2 id="stations">6. Company stations</h2>
<p>A station is a permanent office of your company in a country. It earns a <b>daily profit</b>,
keeps units so they no longer ride in your planes, defends itself when attacked, shows you the
market prices of its country and warns you when an enemy group approaches.</p>
<table>
<tr><th>Type</th><th>Places for units</th><th>Units it can keep</th></tr>
<tr><td>Office</td><td>2</td><td>human units only</td></tr>
<tr><td>Building</td><td>4</td><td>human units only</td></tr>
<tr><td>Depot</td><td>6</td><td>all except aircraft and helicopters</td></tr>
<tr><td>Complex</td><td>8</td><td>all except aircraft</td></tr>
<tr><td>Base</td><td>10</td><td>all units</td></tr>
</table>
<p>Press the station button on the map to buy a station in the country you are in, or to open the
station you have there: move units between the escort and the station, or <b>improve</b> it to a
larger type (you pay the difference). Prices and profits depend on the country's level. The
stations list shows all your stations in the world at once.</p>

<h2 id="combat">7. Combat</h2>
<p>A battle is fought in one of five <b>combat types</b>; the type decides which strength counts
and which of your units may take part.</p>
<table>
<tr><th>Type</th><th>Strength that counts</th><th>Who fights on your side</th></tr>
<tr><td>Women combat</td><td>Convert (women)</td><td>your character alone</td></tr>
<tr><td>Legal combat</td><td>Legal</td><td>units with legal or convert strength</td></tr>
<tr><td>Army combat</td><td>Army</td><td>units with army strength</td></tr>
<tr><td>Urban combat</td><td>Urban</td><td>units with urban or convert strength</td></tr>
<tr><td>Air combat</td><td>Air</td><td>aircraft with air strength (a cargo plane only if you have a second one)</td></tr>
</table>
<h3>The board</h3>
<p>Each side has three lanes and three columns of fields; yours are the <b>blue</b> fields on the
left. Beyond the outer columns lies each side's <b>target</b> (its strength is shown in the box
under the target picture).</p>
<ol>
<li><b>Deploy</b>: drag units from the strip at the bottom onto blue fields, then press
<b>Finish Deploy</b>. Units left in the strip stay out of the battle.</li>
<li>Before any turn you may swap your units between blue fields.</li>
<li>Press <b>FIGHT</b> to play a turn. In each lane only the front unit acts: it moves one field
forward or attacks the enemy unit in front of it. A unit that gets past the enemy's last column
strikes the enemy's target.</li>
<li>A battle lasts at most 10 turns. The attacker must destroy the other side's target; the
defender wins by holding out.</li>
</ol>
<div class="tip">Only the front unit of a lane fights, so put a strong unit of the battle's type at
the front of every lane and keep weaker ones behind it.</div>

<h2 id="banks">8. Robbing a bank</h2>
<p>The bank button on the map tries to rob the national bank of the country you are in: an urban
battle against the bank's guards. A rich country's bank holds more money. A successful robbery
fills your cash, but the country turns hostile and your company must leave it.</p>

<h2 id="day">9. The end of the day and world politics</h2>
<p>When a trip ends on a later day, the day's report appears: your stations' profits are paid,
prices drift, and the world moves on &mdash; new conflicts start, wars end, sanctions are lifted.
Enemy groups travel too, and they may attack your stations or find your company. Read the news:
a new war is a new market.</p>

<h2 id="missions">10. Missions and scores</h2>
<p>Missions come in a few kinds: make as much profit as possible in a given time, reach a profit
goal as fast as you can, find and eliminate a person, or eliminate all enemy groups. The map's
statistics view shows how far you are. <b>Profit</b> is the value of everything the company owns
(cash, cargo, stations and units) minus the capital you started with.</p>
<p>When a mission ends you see the result and your score; a won mission enters the table of the
ten best for that mission. The score tables can be sent by mail from the score screen.</p>

<h2 id="tips">11. Tips for new directors</h2>
<ul>
<li>Play the tutorial (mission 1) once: it shows every screen.</li>
<li>Early on, trade rather than fight. A second cargo plane doubles what you can earn per trip.</li>
<li>Open an Office in a rich country early: it pays every day and shows you that market's prices.</li>
<li>Keep a lawyer for customs and a few urban units for criminals and police.</li>
<li>Never carry weapons of mass destruction into a country that dislikes you.</li>
<li>Repair damaged units before a long trip: a weakened unit loses its next fight.</li>
<li>Save before risky trips.</li>
</ul>

<h2 id="keys">12. Screen and keys</h2>
<p>The game uses an 800&times;600 screen, scaled into its window. The <b>?</b> buttons show a quick
help picture of the screen you are on; <b>MORE HELP</b> opens this page.</p>
<table>
<tr><th>Key</th><th>What it does</th></tr>
<tr><td><kbd>Alt</kbd>+<kbd>Enter</kbd> or <kbd>F11</kbd></td><td>switches between a window and full screen</td></tr>
<tr><td><kbd>F12</kbd></td><td>saves a screenshot (a PNG named with the date and time) into the <code>screenshots</code> folder beside your saved games</td></tr>
<tr><td><kbd>Ctrl</kbd>+<kbd>M</kbd></td><td>turns the sound off and on again; the game remembers it</td></tr>
<tr><td><kbd>Esc</kbd></td><td>cancels a dialog; skips the intro</td></tr>
<tr><td><kbd>Enter</kbd></td><td>confirms a dialog</td></tr>
<tr><td><kbd>Tab</kbd></td><td>moves to the next field of a dialog</td></tr>
<tr><td>mouse wheel</td><td>scrolls lists and tables</td></tr>
</table>
<h3>Where your games are kept</h3>
<p>An installed game keeps your saved games, score tables, names, screenshots and settings in
<code>~/.local/share/marrowby/</code> (or under <code>$XDG_DATA_HOME</code> when set). A game
run from a folder you own keeps them in that folder. <code>marrowby --paths</code> shows where.</p>
</main>
</body>
</html>
)HTML";

}  // namespace

// The returned bytes are exactly the page's characters, with no terminating zero. DataFiles
// registers this function as the drawing function of the text asset \help\help.htm, so the file
// holds the page verbatim.
std::vector<uint8_t> HelpPageBytes() {
    return std::vector<uint8_t>(Page.begin(), Page.end());
}

}  // namespace marrowby::assetgen
