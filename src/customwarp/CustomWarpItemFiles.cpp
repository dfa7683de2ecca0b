// The editor's file slots. The work is done by CustomWarpFiles; the item
// feeds it through CustomWarpItemFileHost (its grid command, scene, message
// boxes and file dialogs).

#include "customwarp/CustomWarpFiles.h"
#include "consolelog/ConsoleSink.h"
#include "customwarp/CustomWarpItem.h"
#include "warpeditor/MeshWidget.h"
#include "widgets/CMsgBox.h"

#include <QFileDialog>
#include <QMessageBox>

// Joins the file engine to one item. Calls are answered from the item's members at the moment they
// arrive, so the engine works with the current slot and widgets and not with a copy taken when the
// host was built.
class CustomWarpItemFileHost : public CustomWarpFileHost
{
public:
    explicit CustomWarpItemFileHost(CustomWarpItem *item) : mItem(item) {}

    // The item's own slots, slotUploadWarpFile for one, change mWarpSlot between file operations,
    // which is why it is read on demand.
    int warpSlot() const override { return mItem->mData.mWarpSlot; }
    void setGridSizeAndCommand(int rows, int columns) override { mItem->setGridSizeAndCommand(rows, columns); }
    void updateNativeResolution() override { mItem->updateNativeResolution(); }
    void applySceneUpdate(const CustomWarpSceneUpdate &update) override { mItem->applySceneUpdate(update); }
    void refreshMesh() override
    {
        // An item without a mesh widget skips the refresh, and nothing is remembered for later.
        if (mItem->mMeshWidget)
            mItem->mMeshWidget->refreshMesh();
    }
    void reportWarpError(const QString &text) override
    {
        // Kept as well as logged: the projector link asks for this text through its warpError
        // callback when a warp file could not be written, and gives it as the reason the sequence
        // ended.
        mItem->mLastWarpError = text;
        mItem->mParts.console->displayLogMessage(text);
    }
    void showMessage(Box box, const QString &title, const QString &text) override
    {
        // Any box kind other than Critical ends up as a warning.
        if (box == Box::Critical)
            QMessageBox::critical(mItem, title, text, QMessageBox::Ok);
        else
            QMessageBox::warning(mItem, title, text, QMessageBox::Ok);
    }
    void confirmSaved(const QString &leadIn, const QString &fileName) override
    {
        CMsgBox::ask(mItem->window(), CustomWarpItem::tr("Save"), leadIn + QLatin1Char('\n') + fileName,
                     QDialogButtonBox::Ok, QSize(287, 140));
    }
    // The name is ignored because the engine keeps it in mCurrentFile; the item only has to drop
    // its modified mark.
    void currentFileChanged(const QString &) override { mItem->setWindowModified(false); }
    void warpParamChanged() override { emit mItem->sigWarpParamChanged(); }
    QString askOpenFileName(const QString &title, const QString &start, const QString &filter) override
    {
        // Qt returns an empty string when the user cancels, and that is passed on unchanged.
        return QFileDialog::getOpenFileName(mItem, title, start, filter);
    }
    QString askSaveFileName(const QString &title, const QString &start, const QString &filter) override
    {
        return QFileDialog::getSaveFileName(mItem, title, start, filter);
    }

private:
    // Not owned. The item owns this host through mFileHost, so the pointer must not be deleted
    // here.
    CustomWarpItem *mItem;
};

// Builds the engine on the first call and returns the same one afterwards. It is const so that
// const getters such as currentFile() can go through it too.
CustomWarpFiles &CustomWarpItem::files() const
{
    if (!mFiles) {
        // The host emits the item's signals and changes its data, so it needs a non-const pointer.
        // This is sound as long as no item is itself defined const.
        auto *self = const_cast<CustomWarpItem *>(this);
        // The host has to exist first, because the engine's constructor is given a reference to
        // it.
        mFileHost = std::make_unique<CustomWarpItemFileHost>(self);
        mFiles = std::make_unique<CustomWarpFiles>(self->mData, *mFileHost, mGrid, mModel, &self->mSettings);
    }
    return *mFiles;
}

// The reference points into the engine, so it must not be kept longer than the item.
const CustomWarpItem::Table &CustomWarpItem::dctData() const { return files().mDCTData; }
const CustomWarpItem::Table &CustomWarpItem::invDctData() const { return files().mInvDCTData; }

bool CustomWarpItem::onAutoGenerateWarpFile(QString fileName, char num) { return files().onAutoGenerateWarpFile(fileName, num); }
void CustomWarpItem::onGenerateWarpFile(char num) { files().onGenerateWarpFile(num); }
bool CustomWarpItem::loadWarpFromTextLines() { return files().loadWarpFromTextLines(); }
void CustomWarpItem::slotLoadWarpFile(QString filename) { files().slotLoadWarpFile(filename); }
bool CustomWarpItem::openCorrectionTextFile(const QString &fileName) { return files().openCorrectionTextFile(fileName); }
void CustomWarpItem::slotExportMeshDots(QString filename) { files().slotExportMeshDots(filename); }
bool CustomWarpItem::saveFile(const QString &fileName, bool withDct) { return files().saveFile(fileName, withDct); }
bool CustomWarpItem::loadFile1(const QString &fileName) { return files().loadFile1(fileName); }
bool CustomWarpItem::parseVer1Data(const QString &fileName) { return files().parseVer1Data(fileName); }
void CustomWarpItem::openMeshFile(const QString &fileName) { files().openMeshFile(fileName); }
void CustomWarpItem::onFileNew() { files().onFileNew(); }
void CustomWarpItem::onFileOpen() { files().onFileOpen(); }
void CustomWarpItem::onFileOpen1(QString fileName) { files().onFileOpen1(fileName); }
void CustomWarpItem::onFileAutoOpen(QString fileName) { files().onFileAutoOpen(fileName); }
void CustomWarpItem::openFromProject() { files().openFromProject(); }
bool CustomWarpItem::onFileSave() { return files().onFileSave(); }
bool CustomWarpItem::onFileSaveAs() { return files().onFileSaveAs(); }
bool CustomWarpItem::onFileAutoSaveAs(QString fileName) { return files().onFileAutoSaveAs(fileName); }
bool CustomWarpItem::saveToProject() { return files().saveToProject(); }
bool CustomWarpItem::onMeshFileSaveAs() { return files().onMeshFileSaveAs(); }
bool CustomWarpItem::saveToProjectFile(const QString &fileName) { return files().saveToProjectFile(fileName); }
void CustomWarpItem::setCurrentFile(const QString &fileName) { files().setCurrentFile(fileName); }
QString CustomWarpItem::currentFile() const { return files().mCurrentFile; }
// A static call: unlike the forwards above, it does not bring the engine into being.
bool CustomWarpItem::writeTextFile(const QString &path, const QString &text) { return CustomWarpFiles::writeTextFile(path, text); }
