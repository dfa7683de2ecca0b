#pragma once

#include <QMainWindow>

// The application's main window: the hub that owns the projector tree, the
// panels and the command link. It shows itself at the end of construction.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;
};
