// The global through which the game reaches one of its screens. The program tells it how to make
// its screen, and the screen is made (and its FormCreate run) the first time it is used: a start
// then makes only the main menu, and a session only the screens it shows. Tests point it at a
// screen they made themselves.
#pragma once

namespace marrowby {

template <class Screen>
class ScreenPointer {
  public:
    using Maker = Screen* (*)();

    constexpr ScreenPointer() = default;
    ScreenPointer(const ScreenPointer&) = delete;
    ScreenPointer& operator=(const ScreenPointer&) = delete;

    // A screen made elsewhere (a test's), or null for none.
    ScreenPointer& operator=(Screen* screen) {
        screen_ = screen;
        return *this;
    }
    // How to make the screen on first use; null: no more making (the program is ending).
    void MakeWith(Maker maker) { maker_ = maker; }
    // The screen when it has been made, without making it.
    Screen* IfMade() const { return screen_; }

    // The screen, made now when it is due; null when there is none and none can be made.
    Screen* get() const {
        if (!screen_ && maker_) {
            // Pointed at before its FormCreate runs, which may reach the screen through here.
            screen_ = maker_();
            screen_->Create();
        }
        return screen_;
    }
    operator Screen*() const { return get(); }
    Screen* operator->() const { return get(); }
    Screen& operator*() const { return *get(); }

  private:
    mutable Screen* screen_ = nullptr;
    Maker maker_ = nullptr;
};

}  // namespace marrowby
