/*
 * Wraps CommandConsole in a frameless dialog with its own title bar and size grip. The
 * constructors build the form and the console; the opener then hands over the command table, and
 * initCmdTab() picks the catalogue file, builds the filter buttons and sets up the table view.
 * Clicks arrive in the slots at the end, which pass them on to the console.
 */
#include "console/CmdWidget.h"

#include "ui_CmdWidget.h"

#include "catalogue/commandcatalogue.h"
#include "log/QsLog.h"
#include "console/ConsoleHost.h"
#include "widgets/CTitlebar.h"

#include <QDebug>
#include <QFile>
#include <QHeaderView>
#include <QSizeGrip>
#include <QStandardItemModel>

CmdWidget::CmdWidget(QWidget *parent) : QDialog(parent)
{
    // A parent that is no ConsoleHost, or none at all, gives a null pointer and so an empty
    // context; the services in it are tested before they are called.
    auto *host = dynamic_cast<ConsoleHost *>(parent);
    setup(host ? host->cmdConsoleContext() : Console::Context());
}

CmdWidget::CmdWidget(const Console::Context &context, QWidget *parent) : QDialog(parent)
{
    setup(context);
}

CmdWidget::~CmdWidget()
{
    delete ui;
}

void CmdWidget::setup(const Console::Context &context)
{
    m_titleBar = new CTitlebar(this);
    installEventFilter(m_titleBar);
    ui = new Ui::CmdWidget;
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    initTitleBar();
    // A frameless window has no border to drag, so the grip does the resizing.
    ui->verticalLayout_Radius->addWidget(new QSizeGrip(this), 0, Qt::AlignBottom | Qt::AlignRight);

    // setup() does not call connectWidgets(): the on_..._clicked slots are connected by their
    // names in setupUi(), and with both a click would be handled twice.
    mConsole = new CommandConsole(CommandConsole::Kind::Dialog, CommandConsole::Widgets::fromForm(ui), this);
    mConsole->setContext(context);
}

void CmdWidget::initTitleBar()
{
    m_titleBar->setMinButtonVisible(false);
    m_titleBar->setMaxButtonVisible(true);
    auto *layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_titleBar);
    ui->frameTitlebar->setLayout(layout);
}

void CmdWidget::setCommandModel(QAbstractItemModel *model)
{
    mCmdModel = model;
    mConsole->setCommandModel(model);
}

// Call setCommandModel() first, because the proxy made on the way takes the table as its source.
// The model's own "<model>.csv" comes first, then the file the model map names.
void CmdWidget::initCmdTab()
{
    const Console::Context &ctx = mConsole->context();
    const QString model = ctx.currentModel ? ctx.currentModel() : QString();
    QString path = ctx.pluginDir + QStringLiteral("/") + model + QStringLiteral(".csv");
    const QString mapped = ctx.modelMap ? ctx.modelMap().value(model) : QString();
    qDebug().noquote() << "[CmdWidget] initCmdTab" << model << " << " << mapped;
    // The model name comes from the projector; only a plain file name is
    // looked for in the plug-in folder.
    if (!CommandCatalogue::isSafeFileName(model) || !QFile::exists(path)) {
        qDebug().noquote() << "[CmdWidget] CSV file not exists: " << path;
        // The map holds whole file names, so no ".csv" is added here.
        path = ctx.pluginDir + QStringLiteral("/") + mapped;
        qDebug().noquote() << "[CmdWidget] New CSV file: " << path;
    }
    LOG_INFO() << "Got command CSV file:" << path;
    initCmdTableView(path);
}

void CmdWidget::initCmdTableView(const QString &path)
{
    if (mCmdModel) {
        const QStringList headers{tr("IP:Category"), tr("Function Name"), tr("OP Command"), tr("Value")};
        for (int c = 0; c < headers.size(); ++c)
            mCmdModel->setHeaderData(c, Qt::Horizontal, headers.at(c));
    }
    // Must precede the view settings below: building the buttons gives the view a new proxy model,
    // and hiding columns or selecting a row acts on the model then in place.
    initFilterButtons(path);

    QTableView *view = ui->tableViewCmd;
    QHeaderView *header = view->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignCenter);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    header->setFixedHeight(27);
    header->setHighlightSections(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(27);
    // Column 0 is the "address:category" text the filter matches. It and the columns from 4 on are
    // hidden but stay in the model, where composing a command reads them.
    view->hideColumn(0);
    const int columns = mCmdModel ? mCmdModel->columnCount() : 0;
    for (int c = 4; c < columns; ++c)
        view->hideColumn(c);
    header->setSectionResizeMode(QHeaderView::Stretch);
    view->selectRow(0);
    view->setAlternatingRowColors(true);
}

void CmdWidget::initFilterButtons(const QString &path)
{
    const QString base = mConsole->buildDialogButtons(path);
    setWindowTitle(base + QStringLiteral(" ") + tr("Command"));
}

void CmdWidget::CmdStartPageReload(const QString &sPanel)
{
    mConsole->showStartPage(sPanel);
}

void CmdWidget::on_buttonBox_clicked(QAbstractButton *button)
{
    mConsole->buttonClicked(button);
}

void CmdWidget::on_tableViewCmd_clicked(const QModelIndex &index)
{
    mConsole->rowClicked(index);
}

void CmdWidget::on_tableViewCmd_doubleClicked(const QModelIndex &index)
{
    mConsole->rowDoubleClicked(index);
}

void CmdWidget::on_pushButton_SendCmd_clicked()
{
    mConsole->sendClicked();
}
