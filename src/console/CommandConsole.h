#pragma once

#include <QAbstractItemModel>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QString>
#include <QStringList>

#include <functional>

class NextTurn;

class QAbstractButton;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QStackedWidget;
class QTableView;
class QWidget;

namespace Console {

// How a category text of a catalogue file is taken: as written (white space
// and, on a line without a comma, the line end kept) or trimmed with empty
// texts dropped.
enum class CategoryText { AsWritten, Trimmed };

struct CategoryList
{
    bool opened = false;
    QStringList categories; // first occurrence of each, in file order
};

// The categories of a catalogue file: the first field of every line after
// the first one, unless empty or beginning with "~". Lines are decoded as
// UTF-8 up to a NUL byte.
CategoryList readCategories(const QString &path, CategoryText mode);

// The file name of a path without its folder, up to its first dot.
QString baseName(const QString &path);
// The caption of a category's filter button: translated for the categories
// of the shipped catalogues, else the category as written.
QString categoryCaption(const QString &category);

// What a double click on a command-table row puts into the name and command
// lines. rowTexts: the row's cells (1 function name, 2 command key, 4 access);
// category: the caption of the filter button clicked last.
struct ComposedCommand
{
    QString name;
    QString command;
};
ComposedCommand composeCommand(const QStringList &rowTexts, const QString &category);

// What a console asks of the main window. Unset functions give empty texts,
// zero and false; an unset sender sends nothing.
struct Context
{
    QString pluginDir;                                         // the "pluginPJ" folder
    std::function<QString()> selectedIp;                       // the address commands go to
    std::function<QString()> statusRowIp;                      // address of the status table's current row
    std::function<int()> discoveryReplies;                     // discovery replies handled so far
    std::function<bool()> anyConnected;                        // at least one connected projector
    std::function<QString()> currentModel;                     // model of the projector chosen last
    std::function<QMap<QString, QString>()> modelMap;          // model -> catalogue file name
    std::function<QMap<QString, QString>()> photoMap;          // panel or model -> picture file name
    std::function<void(const QString &ip, const QString &cmd)> send;
};

// Where a main window that has no form for the console yet takes the
// selected address, the status table's current row and the discovery reply
// count from. The owners of those widgets set them.
struct ConsoleSources
{
    std::function<QString()> selectedIp;
    std::function<QString()> statusRowIp;
    std::function<int()> discoveryReplies;
};

} // namespace Console

// The command console: a row of checkable filter buttons (one model button,
// one button per category), a start page showing the model's name or
// picture, the command table behind a filter proxy, and a send row. Used by
// the main window's console page and by the command console dialog, which
// differ in small ways (Kind):
//
// |                          | MainPage                            | Dialog                          |
// |--------------------------|-------------------------------------|---------------------------------|
// | category filter address  | status table's current row          | selected projector              |
// | filter by address when   | a discovery reply or a connection   | a discovery reply               |
// | start-page picture       | the photo map's entry of the name   | the name + ".png"               |
// | model button's page name | its "csv" property                  | its caption                     |
//
// The console does not connect the widgets' signals itself unless
// connectWidgets() is called: its owners have slots named after the widgets
// that call the handlers below.
class CommandConsole : public QObject
{
    Q_OBJECT
public:
    enum class Kind { MainPage, Dialog };

    struct Widgets
    {
        QDialogButtonBox *buttonBox = nullptr;
        QStackedWidget *stackedWidgetCmd = nullptr;
        QLabel *labelModelName = nullptr;
        QTableView *tableViewCmd = nullptr;
        QLineEdit *lineEdit_OpName = nullptr;
        QLineEdit *lineEdit_OpCmd = nullptr;
        QPushButton *pushButton_SendCmd = nullptr;

        bool isComplete() const;
        // The widgets of those object names below root.
        static Widgets find(QWidget *root);
        // The same widgets straight from a Designer form that has them.
        template <typename Form>
        static Widgets fromForm(const Form *ui)
        {
            Widgets w;
            w.buttonBox = ui->buttonBox;
            w.stackedWidgetCmd = ui->stackedWidgetCmd;
            w.labelModelName = ui->labelModelName;
            w.tableViewCmd = ui->tableViewCmd;
            w.lineEdit_OpName = ui->lineEdit_OpName;
            w.lineEdit_OpCmd = ui->lineEdit_OpCmd;
            w.pushButton_SendCmd = ui->pushButton_SendCmd;
            return w;
        }
    };

    CommandConsole(Kind kind, const Widgets &widgets, QObject *parent = nullptr);

    Kind kind() const { return mKind; }
    const Widgets &widgets() const { return mW; }
    void setContext(const Console::Context &context) { mContext = context; }
    const Console::Context &context() const { return mContext; }

    // The command table the proxy filters.
    void setCommandModel(QAbstractItemModel *model) { mCommandModel = model; }
    QAbstractItemModel *commandModel() const { return mCommandModel; }

    // Connects the filter buttons, the table and the Send button straight to
    // the handlers, for a console whose owner has no slots of its own.
    void connectWidgets();

    // --- building the buttons ------------------------------------------------
    // The console file's buttons: start page, a checked model button named
    // after the file, one button per category as written; a new proxy over
    // the command table. No button is clicked.
    void buildConsoleFileButtons(const QString &path);
    // One projector's buttons from a catalogue file name of the plug-in
    // folder: model button captioned `caption` ("csv" = the file's base name,
    // or "Alien" when the file does not open), trimmed categories without
    // "Beamtools"; then the model button is clicked. The proxy is kept.
    void buildProjectorButtons(const QString &csvName, const QString &caption);
    // The dialog's buttons from a catalogue file path: start page, model
    // button captioned with the base name, the categories as written, a new
    // proxy; then the model button is clicked. Returns the base name.
    QString buildDialogButtons(const QString &path);

    // Shows the start page of a name: the upper-cased name, replaced by the
    // name's picture from the plug-in folder when one loads.
    void showStartPage(const QString &name);

    // --- handlers ---------------------------------------------------------------
    void buttonClicked(QAbstractButton *button);
    void rowClicked(const QModelIndex &index);
    void rowDoubleClicked(const QModelIndex &index);
    void sendClicked();

    QSortFilterProxyModel *filterModel() const { return mCmdFilterModel; }
    QString category() const { return mCmdCategory; }
    QStringList rowTexts() const { return mCmdRowTexts; }
    // The picture file shown for a start-page name, or an empty text.
    QString pictureFileFor(const QString &name) const;

signals:
    // The command a double click put into the command line.
    void commandComposed(const QString &opCmd);

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void placeButtonsInRows();
    // Puts the box's buttons into the rows, in the box's order.
    void flowButtons();
    QPushButton *addButton(const QString &caption, const char *accessibleName, bool setPolicy);
    // A category's filter button: the category translated when it is one of
    // the shipped catalogues', the category itself kept for the filter.
    QPushButton *addCategoryButton(const QString &category);
    void createProxy();
    QString traceTag() const;

    Kind mKind;
    Widgets mW;
    Console::Context mContext;
    QPointer<QAbstractItemModel> mCommandModel;
    QPointer<QSortFilterProxyModel> mCmdFilterModel;
    QPointer<QWidget> mButtonRows;
    NextTurn *mFlowLater = nullptr;
    QString mCmdCategory;
    QStringList mCmdRowTexts;
};
