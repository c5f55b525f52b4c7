// The combat screen TF_COMBAT: the board of fields with both targets, the deploy strip the
// player drags units from onto the blue fields, the rotation of the player's units between
// turns, and "FIGHT", which plays one turn with every move, hit and strike animated. It first
// asks the player in the encounter dialog and closes when the battle is over.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "game/combat/BoardPainter.h"
#include "game/combat/DeployStrip.h"
#include "game/map/U88_poruka.h"
#include "game/shell/ScreenPointer.h"
#include "game/state/GameCodes.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/Label.h"
#include "platform/ListBox.h"
#include "platform/SpeedButton.h"
#include "platform/Timer.h"

namespace marrowby {

struct Battle;
class AnimatedCombatView;

// The refusals of a wrong drop.
namespace DropRefusals {
inline constexpr const char* OnlyBlueOnLeft =
    "YOU CAN PLACE UNITS ONLY IN BLUE FIELDS ON LEFT SIDE";
inline constexpr const char* AlreadyDeployed = "YOU`VE ALREADY DEPLOYED UNIT ON THIS FIELD";
inline constexpr const char* EnemyUnit = "YOU CANT MOVE ENEMY UNITS";
inline constexpr const char* OnlyBlueFields = "YOU CAN ONLY MOVE UNITS ON BLUE FIELDS";
}  // namespace DropRefusals

class TF_COMBAT : public Form {
  public:
    TF_COMBAT();
    ~TF_COMBAT() override;

    Label lbTURN{*this, "lbTURN"};
    Label lbDeployNatpis{*this, "lbDeployNatpis"};
    Label lbWHOISnatpis{*this, "lbWHOISnatpis"};
    Label lbFINISH{*this, "lbFINISH"};
    SpeedButton sbtAttack{*this, "sbtAttack"};
    SpeedButton sbtSCRlevo{*this, "sbtSCRlevo"};
    SpeedButton sbtSCRdesno{*this, "sbtSCRdesno"};
    SpeedButton sbtKrajDeploy{*this, "sbtKrajDeploy"};
    SpeedButton sbtHelp{*this, "sbtHelp"};
    // Developer controls, never visible in play.
    Button BTkraj{*this, "BTkraj"};
    Button btPREKID{*this, "btPREKID"};
    ListBox LB1{*this, "LB1"};

    Timer startTIMER{"startTIMER", 100, false};

    void FormActivate() override;
    void FormPaint() override;
    void FormMouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void FormMouseMove(ShiftState shift, int x, int y) override;
    void FormMouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    void FormClose(CloseAction& action) override;
    void startTIMERTimer();
    void sbtAttackClick();
    void sbtSCRlevoClick();
    void sbtSCRdesnoClick();
    void sbtKrajDeployClick();
    void sbtHelpClick();

    // Shows or hides the deployment's labels, strip buttons and "Finish Deploy"; "FIGHT" the
    // other way round.
    void ShowDeployControls(bool visible);

    // Asks the player in the encounter dialog (tests answer in its place).
    std::function<EncounterAnswer()> AskEncounter = ShowEncounterDialog;

    // The battle on the screen (while it is shown).
    Battle* CurrentBattle() { return battle_.get(); }
    const DeployStrip& Strip() const { return strip_; }

  private:
    void SetUpControls();
    void OpenBattle();
    void PaintBottomArea(Canvas& canvas);
    std::optional<FieldPosition> FieldAt(int x, int y) const;
    void DropFromStrip(int x, int y);
    void DropOnBoard(int x, int y);
    void ShowHover(int x, int y);
    // The inverting rectangle that follows the mouse while dragging.
    void ToggleDragFrame(int x, int y);
    void EndDrag();

    BoardPainter painter_;
    DeployStrip strip_;
    std::unique_ptr<AnimatedCombatView> view_;
    std::unique_ptr<Battle> battle_;
    bool opened_ = false;
    bool declined_ = false;
    // Dragging: a strip entry during deployment, a field while fighting.
    bool dragging_ = false;
    std::optional<Point> dragFrame_;
    int draggedEntry_ = -1;
    std::optional<FieldPosition> draggedField_;
    std::optional<FieldPosition> hovered_;
    Point lastMouse_;
};

extern ScreenPointer<TF_COMBAT> F_COMBAT;

}  // namespace marrowby
