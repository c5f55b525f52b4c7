// The country market TF_BUY: the country's offers and the company's cargo in two grids, buying,
// selling, buying for the company's own forces, the item card and the world price panel.
#pragma once

#include <string>

#include "game/market/StationStrengths.h"
#include "game/shell/PictureGrid.h"
#include "game/shell/ScreenPointer.h"
#include "platform/Button.h"
#include "platform/Form.h"
#include "platform/SpeedButton.h"
#include "platform/Timer.h"

namespace marrowby {

class TF_BUY : public Form {
  public:
    TF_BUY();

    Button BtALL0{*this, "BtALL0"};
    Button BTmalo1{*this, "BTmalo1"};
    Button BTarmy2{*this, "BTarmy2"};
    Button btLJUDI{*this, "btLJUDI"};
    Button btAIRFORCE3{*this, "btAIRFORCE3"};
    Button btWMD{*this, "btWMD"};
    PictureGrid DG2{*this, "DG2"};
    PictureGrid dg1{*this, "dg1"};
    Button btkupi{*this, "btkupi"};
    Button btBuy10{*this, "btBuy10"};
    Button btKUPIsebi{*this, "btKUPIsebi"};
    Button btprodaj{*this, "btprodaj"};
    Button btProdajSve{*this, "btProdajSve"};
    Button btCLOSE{*this, "btCLOSE"};
    Button btMINIMIZE{*this, "btMINIMIZE"};
    SpeedButton sbtHelp{*this, "sbtHelp"};

    Timer Timer1{"Timer1", 500, false};

    void FormCreate() override;
    void FormShow() override;
    void Timer1Timer();
    void FormPaint() override;
    void FormClick() override;

    // Readies the lists, the grids and the group buttons before the screen is shown.
    void PrepareMarket();

    void GroupButtonClick(int group);
    void DG2Click();
    void dg1Click();
    void btkupiClick();
    void btBuy10Click();
    void btprodajClick();
    void btProdajSveClick();
    void btKUPIsebiClick();
    void btCLOSEClick();
    void btMINIMIZEClick();
    void sbtHelpClick();

    // The market view line and cargo lot selected (1-based; 0 = none).
    int SelectedMarketLine() const { return selectedLine_; }
    int SelectedCargoLot() const;
    int MarketGroup() const { return group_; }

  private:
    void FillMarketView(int group);
    void FillMarketGrid();
    void FillCargoGrid();
    void SelectMarketLine(int line);
    void UpdateRowButtons();
    void SetMarketQuantityCell(int line);
    void BuyGoods(int count);
    void SellGoods(bool wholeLot);
    void ShowItemCard(Canvas& canvas);
    void ShowWorldPrices(Canvas& canvas);
    void DrawMarketCell(Canvas& canvas, int col, int row, const Rect& r, bool selected);
    void DrawCargoCell(Canvas& canvas, int col, int row, const Rect& r, bool selected);

    int group_ = 4;
    int selectedLine_ = 1;
    std::string profitLine_;
};

extern ScreenPointer<TF_BUY> F_BUY;

// Prepares the market of the current country and shows it until the player closes it.
void OpenMarket();

}  // namespace marrowby
