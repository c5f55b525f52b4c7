// The making of the game's screens, each when first used, and their ownership for the whole run.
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

std::vector<std::unique_ptr<Form>>& OwnedScreens() {
    static std::vector<std::unique_ptr<Form>> screens;
    return screens;
}

std::vector<std::function<void()>>& ScreenForgetters() {
    static std::vector<std::function<void()>> forgetters;
    return forgetters;
}

// Makes the one instance of a screen and keeps it to the end of the run.
template <class Screen>
Screen* MakeScreen() {
    OwnedScreens().push_back(std::make_unique<Screen>());
    return static_cast<Screen*>(OwnedScreens().back().get());
}

// Tells a screen's global how to make it when it is first used.
template <class Screen>
void RegisterScreen(ScreenPointer<Screen>& global) {
    global.MakeWith(&MakeScreen<Screen>);
    ScreenForgetters().push_back([&global] {
        global.MakeWith(nullptr);
        global = nullptr;
    });
}

}  // namespace

// Each screen has one line here, in the game's order.
void CreateScreens() {
    RegisterScreen(F_MENI);
    RegisterScreen(F_SCEN);
    RegisterScreen(F_igrac);
    RegisterScreen(f_mapa);
    RegisterScreen(F_BUY);
    RegisterScreen(F_UVOD);
    RegisterScreen(F2_SERVIS);
    RegisterScreen(F_pratnja);
    RegisterScreen(F_COMBAT);
    RegisterScreen(F_BAZA);
    RegisterScreen(F_kupisebi);
    RegisterScreen(F_NEWS);
    RegisterScreen(F_PUT);
    RegisterScreen(F_DOLAR);
    RegisterScreen(F_BaKu);
    RegisterScreen(F_LET);
    RegisterScreen(F_SPY);
    RegisterScreen(F_poruka);
    RegisterScreen(F0_KARA);
    RegisterScreen(F_POR_ost);
    RegisterScreen(F_PORraz);
    RegisterScreen(F_HQ);
    RegisterScreen(F_Baza3);
    RegisterScreen(F_ALL);
    RegisterScreen(F_noviDan);
    RegisterScreen(F_pobeda);
    RegisterScreen(F_SKOR);
    RegisterScreen(F_QHELP);
    RegisterScreen(FSUBMIT);
    RegisterScreen(F_misija);
    RegisterScreen(F_tut);
    // The main menu is the main window: made at once.
    F_MENI.get();
}

// No screen is made any more; the last screens made go first.
void DestroyScreens() {
    for (const std::function<void()>& forget : ScreenForgetters()) forget();
    ScreenForgetters().clear();
    std::vector<std::unique_ptr<Form>>& screens = OwnedScreens();
    while (!screens.empty()) screens.pop_back();
}

}  // namespace marrowby
