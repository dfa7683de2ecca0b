#pragma once

#include "catalogue/cataloguecsv.h"

#include <QMainWindow>
#include <QMap>
#include <QPair>
#include <QSize>
#include <QStringList>
#include <QTranslator>
#include <QVariant>

class CommandCatalogue;
class QMenu;
class QToolButton;
class TaskSwitcher;
namespace tt {
class TabToolbar;
}
class QComboBox;
class QLineEdit;
class QSlider;
class QSpinBox;
class QStandardItemModel;

// The application's main window: the hub that owns the projector tree, the
// panels and the command link. It shows itself at the end of construction.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(QWidget *parent = nullptr);
    ~MainWindow() override;

    // --- command catalogue ---
public:
    // Model name -> catalogue file name; panel or model name -> picture file.
    void buildModelRef();
    void buildPhotoRef();
    QStringList listCmdCsvFiles();
    void loadCmdFile();
    void readCommandListFromCSV(const QString &path);
    void checkString(QString &field, QChar separator);
    void updateCMDTableIPcategory(const QString &ip, const QString &model);
    void removeCMDTableIP(const QString &ip);
    bool isIPInCMDTable(const QString &ip);
    QString pluginFolder() const;
    CommandCatalogue *commandCatalogue() const { return mCatalogue; }

    QString getCMDitemByColumnKeyByIP(const QString &ip, int column, const QString &key, int keyColumn);
    QString getCMDitemByColumnKey(int column, const QString &key, int keyColumn);
    QString getCmdValueByIP(const QString &ip, const QString &name);
    QString cmdName2opByIP(const QString &name, const QString &ip);
    QString cmdName2opCurrentIP(const QString &name);
    QString cmdName2queryByIP(const QString &name, const QString &ip);
    QStringList getCmdItemListByIP(const QString &key, int keyColumn, const QString &ip);
    QStringList getCmdItemList(const QString &key, int keyColumn);
    QStringList cmdOp2NameList(const QString &op);
    QString getCmdValueByObjectName(const QString &ip, const QString &objectName);
    bool cmdNameNotFoundByIP(const QString &objectName, const QString &ip);
    void convertCmdResultValue(const QString &ip, const QString &op, QString &value);

    QString getModelNameByIP(const QString &ip);
    bool isModelFamilyMKII(const QString &ip);
    bool isModelFamilyK1(const QString &ip);
    bool isTiAsic7451(const QString &ip);
    QString getIChip(const QString &ip);
    int getDctVersion(const QString &ip);
    int getDctType(const QString &ip, int width, int height);
    QString getCmdLeadingByIP(const QString &ip);
    QSize getNativeResolution(const QString &ip);
    int getSmoothPictureValue(const QString &ip);
    QString getCustomPowerLevelOp(const QString &ip);
    QString getColorTemperatureOp(const QString &ip);
    QStringList getColorTemperatureList(const QString &ip);
    bool hasCustomWarpCmd(const QString &ip);
    bool hasLensUp3Cmd(const QString &ip);
    bool hasLensZoomIn3Cmd(const QString &ip);
    bool hasLensFocusNear3Cmd(const QString &ip);
    QString getHsgHueOp(const QString &ip, char colour);
    QString getHsgSaturationOp(const QString &ip, char colour);
    QString getHsgGainOp(const QString &ip, char colour);
    QString getHsgWhiteGainOp(const QString &ip, char colour);

    void initWidgetFuncNameMap();

    void tabWidgetControlPanel_updateSliderFromCMDCSV2(const QString &ip, QSlider *slider, const QString &function);
    void tabWidgetControlPanel_updateSliderFromCMDCSVByIP(const QString &ip, QSlider *slider, const QString &op);
    void tabWidgetControlPanel_updateSliderFromCMDCSV(QSlider *slider, const QString &op);
    void tabWidgetControlPanel_updateSliderFromProject(const QString &ip, QSlider *slider,
                                                       const QString &function, const QString &value);
    void tabWidgetControlPanel_updateSpinBoxFromCMDCSV2(const QString &ip, QSpinBox *spin, const QString &function);
    void tabWidgetControlPanel_updateSpinBoxFromCMDCSVByIP(const QString &ip, QSpinBox *spin, const QString &op);
    void tabWidgetControlPanel_updateSpinBoxFromCMDCSV(QSpinBox *spin, const QString &op);
    void tabWidgetControlPanel_updateSpinBoxFromProject(const QString &ip, QSpinBox *spin,
                                                        const QString &function, const QString &value);
    void tabWidgetControlPanel_updateLineEditsFromCMDCSVByIP(const QString &ip, QLineEdit *edit, const QString &op);
    void tabWidgetControlPanel_updateLineEditsFromCMDCSV(QLineEdit *edit, const QString &op);
    void tabWidgetControlPanel_updateComboBoxFromCMDCSV1(const char *context, QComboBox *box, const QString &op,
                                                         const QString &ip, const QStringList &disabledLabels);
    void tabWidgetControlPanel_updateComboBoxFromProject(const QString &ip, const char *context, QComboBox *box,
                                                         const QString &function, const QString &value);
    void tabWidgetControlPanel_updateComboBoxFromCMDCSV(const char *context, QComboBox *box, const QString &op);

    QMap<QString, QString> mapModel;
    QMap<QString, QString> mapPhoto;
    QString mCurrentModel;
    QString mCmdFile = QStringLiteral("default.csv");
    QStringList mCmdCsvList;
    QStandardItemModel *CmdTable = nullptr;
    QMap<QString, QString> objectName2FuncName;
    QList<QPair<QString, QString>> readableSettings;

signals:
    void sigPassCmdModel(QStandardItemModel *model);

private:
    CommandCatalogue *mCatalogue = nullptr;
    Catalogue::QuotedCsvReader mQuotedReader; // holds the pending row between checkString calls
    // --- end command catalogue ---

    // --- themes and ribbon ---
public:
    // Fonts, translator and font family of the language (run by construction).
    void loadApplicationFonts();
    void loadTranslators();
    QString fontFamilyForLanguage() const;
    // The ribbon with its five pages and its corner (run once by construction).
    void buildRibbon();
    void retranslateRibbonLabels();
    void wrapRefreshNetworkText();
    // Questions about unsent geometry or masking changes: the button pressed,
    // or -1 when there is nothing to ask.
    int askSaveBeforeLeaving();
    int askSaveMasksBeforeLeaving();
    void setTaskActionsChecked(bool checked);
    void checkCurrentTaskAction();
    void refreshTaskPanel(QString ip);
    void updateTaskButtons(QString ip);
    int ribbonCurrentTab() const;
    tt::TabToolbar *tabToolbar() const { return mTabToolbar; }
    TaskSwitcher *taskSwitcher() const { return mTaskSwitcher; }
    // The ribbon's actions, found by object name (created when the form lacks them).
    QAction *ribbonAction(const QString &objectName) const;
    // Emits the theme, language and font-size signals to their slots.
    void connectThemeSignals();

signals:
    void sigSaveTheme(int theme);
    void sigChangeTheme(int theme);
    void sigSaveLanguage(QString lang);
    void sigChangeLanguage(QString lang);
    void sigLanguageChanged();
    void sigChangeFontSizeLevel(int level);
    void sigSaveFontSizeLevel(int level);
    void sigChangeFont();
    void sigSetFontSizeIcon();
    void sigActionMonitor();
    void sigDecideLayoutEditEnable();

public slots:
    void on_actionFontSizeSmall_triggered();
    void on_actionFontSizeNormal_triggered();
    void on_actionFontSizeLarge_triggered();
    void slotChangeFontSizeLevel(int level);
    void slotChangeFont();
    void slotSetFontSizeIcon();
    void on_actionLanguage_triggered();
    void slotChangeLanguage(QString lang);
    void slotLanguageChanged();
    void slotChangeTheme(int theme);
    void on_actionTheme_triggered();
    void slotRibbonTask();
    void slotTabToolbar1_CurrentTabPageChanged(int idx);
    void slotMonitor();
    void slotUpdateControlPanelGUI();
    void slotOthersPageChanged(QStringList header, QStringList data);
    // "Config.ini" writers of the three choices.
    void slotSaveTheme(int theme);
    void slotSaveLanguage(QString lang);
    void slotSaveFontSizeLevel(int level);

private:
    QAction *makeRibbonAction(const QString &objectName, const QString &text, bool checkable);
    void installTaskHooks();
    void syncTaskState();
    void retranslateRibbonPages();
    QList<QObject *> themedTargets() const;
    QList<QAction *> taskActions() const;
    void writeDefaultSetting(const QString &key, const QVariant &value);

    tt::TabToolbar *mTabToolbar = nullptr;
    TaskSwitcher *mTaskSwitcher = nullptr;
    QMenu *mLanguageMenu = nullptr;
    QMenu *mFontSizeMenu = nullptr;
    QString _sFontStyleSheet;
    int mCurrentTask = 0;
    int mCurrentRibbonPage = 0;
    bool mRoruzUviruvActive = false;
    bool mSavedStatusPoll = true;

    // Settings and corner buttons the window frame owns (read from "Config.ini").
    int _iTheme = 0;
    QString _sLanguage = QStringLiteral("en_US");
    QString _sFontFamily;
    int _iFontSizeLevel = 1;
    bool _bEnableStatusPoll = true;
    QString _sLocalIP = QStringLiteral("127.0.0.1");
    QStringList slConnectedIP;
    QTranslator mTranslator;
    QToolButton *btnLanguage = nullptr;
    QToolButton *btnFontSize = nullptr;
    // --- end themes and ribbon ---
};
