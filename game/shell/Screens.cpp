// Creation of the game's screens in their fixed order, and their ownership for the whole run.
#include "game/shell/Screens.h"

#include <functional>
#include <memory>
#include <vector>

#include "game/combat/U80_combat.h"
#include "game/day/U53_NEWS.h"
#include "game/day/U96_noviDan.h"
#include "game/guide/U01_tut.h"
#include "game/guide/U10_UVOD.h"
#include "game/guide/U97_Qhelp.h"
#include "game/map/U50_MAP.h"
#include "game/map/U52_PUT.h"
#include "game/map/U54_LET.h"
#include "game/map/U55_SPY.h"
#include "game/map/U88_poruka.h"
#include "game/market/U68_servis.h"
#include "game/market/U70_BUY.h"
#include "game/market/U70_pratnja.h"
#include "game/market/U71_dolar.h"
#include "game/market/U90_BAZA.h"
#include "game/market/U92_BaKu.h"
#include "game/market/U93_Baz3.h"
#include "game/market/U94_POR_ost.h"
#include "game/market/u72_kupiSebi.h"
#include "game/missions/U20_scen.h"
#include "game/missions/u22_igrac.h"
#include "game/missions/u23_uvod.h"
#include "game/outcome/U_SUBMIT.h"
#include "game/outcome/u100_pobeda.h"
#include "game/outcome/u102_skor.h"
#include "game/shell/U5_meni.h"
#include "game/shell/U82_porRaz.h"
#include "game/shell/U_HQ.h"
#include "game/shell/U_rezol.h"
#include "game/shell/u99_svi.h"

namespace marrowby {

namespace {

struct OwnedScreen {
    std::unique_ptr<Form> form;
    std::function<void()> clearPointer;
};

std::vector<OwnedScreen>& OwnedScreens() {
    static std::vector<OwnedScreen> screens;
    return screens;
}

// Makes the one instance of a screen, points its global at it and runs its FormCreate.
template <class Screen>
void CreateScreen(Screen*& global) {
    auto form = std::make_unique<Screen>();
    global = form.get();
    OwnedScreens().push_back({std::move(form), [&global] { global = nullptr; }});
    global->Create();
}

}  // namespace

// Each screen has one line here, at its place in the order.
void CreateScreens() {
    CreateScreen(F_MENI);
    CreateScreen(F_SCEN);
    CreateScreen(F_igrac);
    CreateScreen(f_mapa);
    CreateScreen(F_BUY);
    CreateScreen(F_UVOD);
    CreateScreen(F2_SERVIS);
    CreateScreen(F_pratnja);
    CreateScreen(F_COMBAT);
    CreateScreen(F_BAZA);
    CreateScreen(F_kupisebi);
    CreateScreen(F_NEWS);
    CreateScreen(F_PUT);
    CreateScreen(F_DOLAR);
    CreateScreen(F_BaKu);
    CreateScreen(F_LET);
    CreateScreen(F_SPY);
    CreateScreen(F_poruka);
    CreateScreen(F0_KARA);
    CreateScreen(F_POR_ost);
    CreateScreen(F_PORraz);
    CreateScreen(F_HQ);
    CreateScreen(F_Baza3);
    CreateScreen(F_ALL);
    CreateScreen(F_noviDan);
    CreateScreen(F_pobeda);
    CreateScreen(F_SKOR);
    CreateScreen(F_QHELP);
    CreateScreen(FSUBMIT);
    CreateScreen(F_misija);
    CreateScreen(F_tut);
}

// The last screens created go first.
void DestroyScreens() {
    std::vector<OwnedScreen>& screens = OwnedScreens();
    while (!screens.empty()) {
        screens.back().clearPointer();
        screens.pop_back();
    }
}

}  // namespace marrowby
