#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

// Fixed layout of the status table: column numbers, header texts, initial
// widths, the optional columns of the column menu, and which reply item
// fills which column.
namespace StatusColumns {

enum Column {
    IpAddress = 0,
    Name = 1,
    ModelName = 2,
    SerialNumber = 3,
    StatusRaw = 4,   // raw state: number of the last "op status ?" reply
    StatusWord = 5,  // state word and icon, nothing stored
    ErrorCode = 6,   // raw error code
    ErrorDesc = 7,   // decoded error description
    LightHours1 = 8,
    LightHours2 = 9,
    FilterHours = 10,
    Life = 11,       // rated life of the light source: maximum of the bars
    LightSources = 12,
    Input = 13,
    Signal = 14,
    Count = 15
};

// Header texts in column order, untranslated (translation context
// "MainWindow"; "LIFE" and "LightSources" stay untranslated).
QStringList headerSourceTexts();
// Header texts translated in the context "MainWindow".
QStringList headerTexts();
// Header texts of the "status.csv" export: the table's, with the two raw
// columns named apart from the words beside them ("Status Code" before
// "Status", "Error Code" before "Error"), so that no two columns of the file
// share a name.
QStringList exportHeaderTexts();
// Whether a column's header text is translated.
bool isHeaderTranslated(int column);

// Initial width of each column in pixels (0: present but not visible).
QVector<int> initialWidths();
// Columns hidden when the table is set up.
QVector<int> initiallyHiddenColumns();
// Columns of fixed size (the user cannot resize them).
QVector<int> fixedSizeColumns();

// One optional column and its setting.
struct OptionalColumn
{
    const char *actionName;   // object name of the form's checkable action
    const char *text;         // action text
    const char *settingKey;   // key in [Default] of Config.ini
    int column;
    bool inMenu;              // offered in the column menu
};

// The seven optional columns in the order of their settings
// ("Status_Model" ... "Status_Signal"); the four with inMenu set form the
// column menu, in this order.
QVector<OptionalColumn> optionalColumns();

// The column an action of the given object name shows or hides: the first of
// "Model", "Serial", "Light1", "Light2", "Filter", "Input", "Signal" that the
// name contains (case-sensitive) selects 2, 3, 8, 9, 10, 13 or 14; -1 when it
// holds none of them.
int columnForActionName(const QString &objectName);

// The column a reply of the given function name is shown in, or -1.
int columnForFunction(const QString &functionName);

// Functions read by the full status check, in query order.
QStringList fullCheckFunctions();
// Function lists behind the polling queries, in list order.
QStringList refreshQueryFunctions();   // getRefreshQueryCmds
QStringList pollingAllFunctions();     // StatusCheckCycle::pollingAllQueries
QStringList pollingExtFunctions();     // StatusCheckCycle::pollingExtQueries

// The batch that refreshing one projector sends, from the caller's command
// list (`fallback` is used when `commands` is empty): null and empty
// entries dropped; an empty batch becomes "op model ?"; a batch of one
// command gets "op model ?" appended when that command contains "model",
// then "op status ?".
QStringList refreshBatch(const QStringList &commands, const QStringList &fallback);

// The text the status table shows for a decoded error description: "- - -"
// when the description contains "NoError".
QString errorDescriptionForTable(const QString &description);

// What the error-code box shows for the entered text: "- - -" in green for an
// empty text or one starting with "00", else the decoded code in red.
struct ErrorBoxDisplay
{
    QString text;
    QString styleSheet;
};
ErrorBoxDisplay errorBoxDisplay(const QString &enteredCode);

} // namespace StatusColumns
