#pragma once

// Where the result page's hand corrections are, without widgets: whether the
// camera view takes keys and the mouse, a corner or node chosen, a corner
// being dragged with the mouse, and the keys held on the view: Shift
// chooses, Ctrl moves, Alt makes a step a tenth.
class FineTuneState
{
public:
    bool ready = false;          // the view takes keys and the mouse
    bool pointSelected = false;  // a corner or node is chosen
    bool cornerDragging = false; // the mouse holds a corner

    // What an arrow key does now: nothing, move the chosen corner or node by
    // `step`, or choose its neighbour.
    enum class KeyAction { None, Move, Choose };
    struct KeyResult
    {
        KeyAction action = KeyAction::None;
        double step = 0;
    };
    // A key pressed or released on the view; `step` is the step control's
    // value. A release only lets go of its mode.
    KeyResult key(int key, bool press, double step);

    // Nothing chosen, dragged or held; the view takes no keys.
    void reset();

private:
    bool mMove = false;
    bool mChoose = false;
    bool mFine = false;
};
