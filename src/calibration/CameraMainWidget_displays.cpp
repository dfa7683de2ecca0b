// The calibration panel's display outputs: the list the user ticks the
// outputs feeding the projectors in, built from the display-layout tool's
// grids when the tool is present, else from the PC's screens (or the
// outputs the settings name).
#include "calibration/CameraMainWidget.h"
#include "ui_CameraMainWidget.h"

#include "calibration/CalibrationHost.h"
#include "calibration/DisplayOutputs.h"
#include "calibration/RunTransfers.h"
#include "widgets/OperatorScreen.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QTreeWidgetItem>

namespace {

// Tries three sources in order: the layout tool's grids, the outputs named in the settings, then
// the screens Qt reports. A tool that gives no output or reports an error falls through to the
// next source.
DisplayListing listDisplays(const DisplayLayoutTool &tool, const QString &outputSetting)
{
    const std::optional<QString> grids = tool.run({QStringLiteral("listconfigcmd")});
    if (grids && !DisplayOutputs::toolReportsError(*grids)) {
        // A failed position query leaves an empty text, and the grids are still parsed.
        const QString positions = tool.run({QStringLiteral("query"), QStringLiteral("current")}).value_or(QString());
        return DisplayOutputs::parseToolListing(*grids, positions);
    }
    if (const auto outputs = OperatorScreen::parseOutputs(outputSetting))
        return DisplayOutputs::screenListing(*outputs);
    QList<QRect> screens;
    // Qt gives geometry in device-independent pixels, so a scaled screen can list smaller than its
    // physical mode.
    for (QScreen *screen : QGuiApplication::screens())
        screens << screen->geometry();
    return DisplayOutputs::screenListing(screens);
}

} // namespace

void CameraMainWidget::fitDisplayItemColumn()
{
    QTreeWidget *tree = ui->treeWidget_Display;
    tree->setColumnWidth(0, qMax(80, tree->header()->sectionSizeHint(0)));
}

void CameraMainWidget::refreshDisplayList()
{
    QTreeWidget *tree = ui->treeWidget_Display;

    // Ticks live in the check boxes, which clear() deletes with their rows, so the five texts of
    // each ticked row are saved first to recognise it afterwards.
    const int rowsBefore = tree->topLevelItemCount();
    QList<QStringList> ticked;
    for (int i = 0; i < rowsBefore; ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(i);
        auto *box = qobject_cast<QCheckBox *>(tree->itemWidget(item, 0));
        if (box && box->isChecked())
            ticked << QStringList{item->text(1), item->text(2), item->text(3), item->text(4), item->text(5)};
    }

    tree->clear();
    tree->setStyleSheet(QStringLiteral("QTreeWidget::item { border: 0.5px solid #828790; \n height:30px} "
                                       "QHeaderView::section { border: 0.5px solid #828790; \n height:30px; }"));
    // The first column is 80 pixels wide (wider when its caption needs it);
    // the other five share the rest equally, also when the tree changes its
    // width later.
    QHeaderView *header = tree->header();
    header->setMinimumSectionSize(30);
    header->setSectionResizeMode(0, QHeaderView::Fixed);
    fitDisplayItemColumn();
    for (int c = 1; c <= 5; ++c)
        header->setSectionResizeMode(c, QHeaderView::Stretch);

    // Without a host the default program is used and the output setting is empty.
    const DisplayLayoutTool tool(mHost ? mHost->displayLayoutProgram() : DisplayLayoutTool::defaultProgram(),
                                 mRun->transfers().displayToolTimeoutMs());
    const DisplayListing listing = listDisplays(tool, mHost ? mHost->displayOutputSetting() : QString());
    RunSetup &setup = mRun->setup();
    setup.mosaicAvailable = listing.toolAvailable;
    // Spanning is taken only from the tool's listing; with any other source the earlier value
    // stays, while the other mosaic fields are overwritten.
    if (listing.fromTool)
        setup.mosaicSpanning = listing.spanning;
    setup.mosaicGridSize = listing.gridSize;
    setup.mosaicDisplayCount = listing.displayCount;

    for (const DisplayRow &row : listing.rows) {
        auto *item = new QTreeWidgetItem(tree);
        // Rows that don't come from the tool lose Qt's default selectable and drag flags.
        if (!listing.fromTool)
            item->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        const QStringList texts = row.texts();
        for (int c = 1; c <= 5; ++c) {
            // Column 0 is kept for the check box, so text 0 goes to column 1 and text 4 to column
            // 5; texts() must hold at least five entries.
            item->setText(c, texts.at(c - 1));
            item->setTextAlignment(c, Qt::AlignCenter);
        }
    }

    // Ticks survive only when the row count is unchanged: 3 rows before and 3 after keep those
    // whose texts match, while 3 becoming 4 clears them all.
    const bool sameCount = tree->topLevelItemCount() == rowsBefore;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem *item = tree->topLevelItem(i);
        auto *box = new QCheckBox(this);
        box->setStyleSheet(QStringLiteral("margin-left:30%; margin-right:70%;"));
        const QStringList texts{item->text(1), item->text(2), item->text(3), item->text(4), item->text(5)};
        // Rows are matched by text, not position, so a moved row keeps its tick, and rows with
        // identical texts are all ticked if one was.
        box->setChecked(sameCount && ticked.contains(texts));
        // The tree takes ownership of the box here, which is why the next clear() removes it too.
        tree->setItemWidget(item, 0, box);
    }
}

void CameraMainWidget::on_Refresh_clicked()
{
    refreshDisplayList();
}

// The button is hidden on every entry into the task.
void CameraMainWidget::on_pushButton_Edit_clicked() {}
