#pragma once

class QWidget;

// What the calibration's command client needs of the window: the parent of
// its dialogs. The catalogue, the port, the console and the status line it
// is handed itself (CalibrationParts).
class CameraCommandsHost
{
public:
    virtual ~CameraCommandsHost() = default;

    // The parent of the command client's dialogs; null for none.
    virtual QWidget *dialogParent() = 0;
};
