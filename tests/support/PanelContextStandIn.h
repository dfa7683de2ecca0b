#pragma once
// What the task panels and views work with, for tests that run them without
// the main window: a real projector registry (no catalogue until a test
// loads one, no projector connected or selected), and a command sender, a
// console and a status line that record what reaches them. Nothing goes on
// the wire through the sender; a state question waits until the test answers
// it. A test fills the registry and reads the records.

#include "common/ProgramDefaults.h"
#include "consolelog/ConsoleSink.h"
#include "link/CommandSender.h"
#include "panelcycle/PanelContext.h"
#include "registry/ProjectorRegistry.h"
#include "settings/ProgramSettings.h"
#include "widgets/StatusLine.h"
#include "RecordingConsole.h"
#include "RecordingSender.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTime>

#include <functional>

class PanelContextStandIn
{
public:
    PanelContextStandIn()
    {
        mContext.registry = &registry;
        mContext.sender = &sender;
        mContext.console = &console;
        mContext.statusLine = &statusLine;
        mContext.settings = &settings;
    }
    PanelContextStandIn(const PanelContextStandIn &) = delete;
    PanelContextStandIn &operator=(const PanelContextStandIn &) = delete;
    virtual ~PanelContextStandIn() = default;

    const PanelContext &context() const { return mContext; }

    ProjectorRegistry registry;
    RecordingSender sender;
    RecordingConsole console;
    RecordingStatusLine statusLine;
    ProgramSettings settings;

private:
    PanelContext mContext;
};
