// The lines of the shop's windows. Each shows one pack on a clip of two frames, and is tapped as a whole.
#pragma once

#include "lobby/Framework.h"
#include "lobby/sharedinfo/Prices.h"

namespace solvenna {
class BitmapTextField;
class Clip;
} // namespace solvenna

namespace solvenna::lobby {

class ShopLine : public BaseObject {
public:
    /// Gets the line's index.
    using TapHandler = std::function<void(int)>;

protected:
    static constexpr int NORMAL_FRAME = 1;
    static constexpr int ACTIVE_FRAME = 2;

    ShopLine(int index, double price, Clip& clip, TapHandler onTap);

    /// Writes the texts anew, since each frame may have fields of its own.
    void showFrame(int frame);
    void drawText(std::string_view field, const std::string& text);
    virtual void drawTexts() = 0;

    const int index_;
    const std::string priceText_;
    const Ref<Clip> clip_;

private:
    std::vector<Ref<BitmapTextField>> texts_;
};

class CoinsConvertionLine final : public ShopLine {
public:
    CoinsConvertionLine(const CoinsPriceVO& pack, int index, Clip& clip, TapHandler onTap);

    int getRate() const { return index_; }
    /// Draws it pressed or released.
    void rbEnabledState(bool pressed);

private:
    void drawTexts() override;

    int coins_;
};

class BuyRotationsLine final : public ShopLine {
public:
    BuyRotationsLine(const WheelPriceVO& pack, int index, Clip& clip, TapHandler onTap);

    int getNum() const { return index_; }
    int getGames() const { return games_; }
    /// The mark is not drawn: the look follows the pointer alone.
    bool isChecked() const { return checked_; }
    void setChecked() { checked_ = true; }
    void setUnChecked() { checked_ = false; }
    void destroy() { remove(); }

private:
    void drawTexts() override;

    int games_;
    bool checked_ = false;
};

} // namespace solvenna::lobby
