#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>
#include <QStringList>

class QDomDocument;

// One projector setting stored in the project: the category element, the item
// element within it and the stored value.
struct AdjustItem
{
    QString category;
    QString item;
    QString value;
};

// One warp mesh of the custom warp editor as the project stores it.
struct SurfaceMeshInfo
{
    QString ip;
    int slot = 0;
    int dctType = 0;
    int rows = 0;
    int columns = 0;
    int width = 0;
    int height = 0;
    QString type; // screen type: "flat" or "curve"
    QString dctHead;
    QString dctData;
    QString coordinate;
};

// The current custom warp memory slot of one projector (0 none, 1 and 2 the
// user memories).
struct CustomWarpSlotInfo
{
    QString ip;
    int slot = 0;
};

// Ordered (element name, text) pairs of a masking record.
using MaskingEntryList = QList<QPair<QString, QString>>;

// What happens to the current project's file that the window tells the user.
class ProjectEvents : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    // A change could not be written to the file `path` (why) and is kept in
    // memory instead.
    void writeKept(const QString &path, const QString &why);
    // The project at `path` now has changes its file does not hold (or no
    // longer has: they were written, or given up).
    void unsavedChanged(const QString &path, bool unsaved);
};

// The project file store. A project is the folder dataDir/Project/<name> with
// the XML file <name>.bdk in it. Every operation opens the file, parses it
// completely, reads or changes one part and, for a change, writes the whole
// document back; nothing is cached between calls. Operations without a path
// argument work on the current project file (the global projectFile).
//
// Writes go through QSaveFile: the file on disk is either the old or the new
// document, never a half-written one. A document that would not parse is
// never written, and a file that does not parse is never overwritten.
//
// A change of the current project that cannot be written to its file (a
// read-only file or folder, a full disk) is not lost: the changed document
// is kept in memory in place of the file, every later read and change of
// that file works on it, and events() reports it. A later write that
// succeeds, or a save under another name (which copies it), ends it.
// Category, item and entry names pass through XmlElementName, so any
// non-empty text can be stored and reads back unchanged.
class Project : public QObject
{
    Q_OBJECT
public:
    // Deepest element nesting a project file may have. The DOM reads and
    // writes recursively, so deeper documents are refused before they reach it.
    static constexpr int MaxElementDepth = 256;
    // True when bytes are a well-formed XML document no deeper than
    // MaxElementDepth; otherwise *problem (when given) says where and why.
    static bool checkDocument(const QByteArray &bytes, QString *problem = nullptr);

    // The project file's reader and writer, for every part of the program
    // that keeps its data in the file. readDocument parses the whole file
    // (checked with checkDocument first); writeDocument replaces the file with
    // the document, 4 blanks per level, in the encoding its XML declaration
    // names (UTF-8 when it names none), through QSaveFile. A document that
    // would not read back is not written. Both set lastError() on failure.
    static bool readDocument(const QString &path, QDomDocument &doc);
    static bool writeDocument(const QString &path, const QDomDocument &doc);

    // --- project folders and names ---
    // dataDir + "/Project"
    static QString projectRoot();
    // dataDir + "/Project/" + name + "/" + name + ".bdk"
    static QString projectFilePathFor(const QString &name);
    // A usable project name: not empty, none of the characters
    // blank \ / : * ? " < > | and not made of dots only ("." and "..").
    static bool isValidProjectName(const QString &name);

    static bool createProjectFolder(const QString &name);
    static bool copyProjectorList();
    static bool createProjectFile(const QString &path);
    static bool touchVersionDate(const QString &path);
    // Makes the project file at path a copy of the project file at source
    // (with the changes kept for it in memory), every record included,
    // stamped with a fresh version and date, and copies the records kept
    // beside it (the blend files' "UserMapping.json") byte for byte into the
    // folder of path ("Save as" keeps what the open project holds).
    static bool copyProject(const QString &source, const QString &path);

    // Makes the project file at path a fresh project (bare root) and gives its
    // folder a copy of the projector list sourceProjectorList, replacing what
    // was there; both through QSaveFile. Used when "Save as" overwrites an
    // existing project.
    static bool replaceProject(const QString &path, const QString &sourceProjectorList);

    // Removes the project whose file is at path: the folder
    // projectRoot()/<name> for a file projectRoot()/<name>/<name>.bdk, or only
    // the file itself when it does not stand in a project folder of its own.
    // A folder that is already gone counts as removed. On failure, *error
    // (when given) says why.
    static bool deleteProject(const QString &path, QString *error = nullptr);
    // What deleteProject(path) would remove: the project folder, or the file
    // alone; empty when it would refuse (outside the project root).
    static QString deletionTarget(const QString &path);

    // --- settings ---
    static bool saveAdjustSettings(const QString &ip, const QList<AdjustItem> &items);
    static QMap<QString, AdjustItem> loadAdjustSettings(const QString &ip, const QStringList &names);
    static QList<AdjustItem> loadAllAdjustSettings(const QString &path, const QString &ip);

    // --- custom warp ---
    static bool saveCustomWarpSlot(const CustomWarpSlotInfo &info);
    // 0, 1 or 2; a stored value outside that range reads as 0.
    static int loadCustomWarpSlot(const QString &ip);
    static bool saveSurfaceMesh(const SurfaceMeshInfo &info);
    // True when the current project keeps a warp (a mesh with its warp
    // table) for the address and memory slot.
    static bool hasSurfaceMesh(const QString &ip, int slot);
    // The same for the project file at path (made a fresh project file first
    // when it does not exist).
    static bool saveSurfaceMeshIn(const QString &path, const SurfaceMeshInfo &info);

    // --- masking ---
    static bool saveMaskingProject(const QString &ip, const MaskingEntryList &entries);
    static QString loadMaskingProject(const QString &ip, const QString &name);
    // The masking settings kept for a projector taken out of the list (which
    // memory it shows, its panel's switches) are dropped, so that another
    // projector found later at the address is not set to them; its drawn
    // masks stay in the project.
    static bool forgetMaskingProject(const QString &ip);
    // Everything the current project keeps for the projector at an address
    // (its settings, custom warp memory and meshes, masking records and
    // transfer flags) goes: a projector found later at the address starts
    // from what it holds itself, and no write of the project reaches it with
    // the removed projector's data.
    static bool forgetProjector(const QString &ip);
    static bool saveMaskingSlotJson(const QString &ip, int slot, const MaskingEntryList &entries);
    static QString loadMaskingSlotJson(const QString &ip, const QString &slot, const QString &name);

    static bool loadDownloadedFlag(const QString &ip);

    // Why the last failed operation of this class failed (empty after a
    // success). For messages to the user; the GUI thread is the only caller.
    static QString lastError();
    // The last failed operation's change was kept in memory (see above): the
    // window says so once; its caller need not.
    static bool lastWriteKept();

    // --- changes the file could not take ---
    static ProjectEvents *events();
    // True while changes of the project at path are kept in memory only.
    static bool hasUnsavedChanges(const QString &path);
    // Gives those changes up: the file is what the project is again.
    static void discardUnsavedChanges(const QString &path);
    // True when the project file at path (and its folder, which a save
    // writes through) can be written; otherwise *why says why not.
    static bool isWritable(const QString &path, QString *why = nullptr);

private:
    Project() = delete;
};
