#pragma once

#include <functional>

class QWidget;

// Whether the user is working a control at this moment: a combo box whose
// list is open, a slider whose handle is held, a spin box or line edit with
// typed text not yet taken. A refresh from the projector leaves such a
// control alone (rebuilding an open list closes it under the user's click;
// a new value would move a held handle or replace typed text); the next
// refresh, or the user's own change, brings it in line.
bool userIsWorking(const QWidget *control);

// Whether the user is working any control under `root`.
bool userIsWorkingIn(const QWidget *root);

// Runs `refresh` now or, while the user works a control under `root`, once
// they have let go of it (looked at every 300 ms): a refresh of a panel
// brings up its wait box and refills its lists, either of which would take
// the open list or the held handle from the user. Requests that come while
// one waits are served by it. Nothing runs when `root` goes meanwhile.
void refreshWhenLetGo(QWidget *root, const std::function<void()> &refresh);
// Whether a refresh of `root` waits for the user to let go.
bool refreshWaitsForLetGo(const QWidget *root);
