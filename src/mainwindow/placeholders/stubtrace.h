#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

class MainWindow;

// Stand-ins for views, panels and services that later work replaces. Each
// call of a stand-in method is recorded here, so the order in which the main
// window builds and wires its parts can be checked.
namespace StubTrace {
void record(const QString &entry);
QStringList entries();
void clear();
} // namespace StubTrace

// Base of the stand-in views and panels: an empty widget whose usual slots
// record their calls and do nothing else.
class PlaceholderWidget : public QWidget
{
    Q_OBJECT
public:
    explicit PlaceholderWidget(MainWindow *mainWindow, QWidget *parent = nullptr);

    void reconnectControls() { trace("reconnectControls"); }
    void updateGUI() { trace("updateGUI"); }

public slots:
    void slotIP_Selected(QString ip) { trace("slotIP_Selected", ip); }
    void slotSelectedIP_Changed(QString ip) { trace("slotSelectedIP_Changed", ip); }
    void slotUIServable_checked(int status) { trace("slotUIServable_checked", QString::number(status)); }
    void slotOpenProject_clicked() { trace("slotOpenProject_clicked"); }
    void slotChangeTheme(int theme) { trace("slotChangeTheme", QString::number(theme)); }
    void slotTriggerMainUpdateGUI() { trace("slotTriggerMainUpdateGUI"); }

protected:
    void trace(const char *method, const QString &arg = QString()) const;
    MainWindow *mMainWindow;
};

// Same for stand-ins that are plain objects.
void traceObject(const QObject *object, const char *method, const QString &arg = QString());
