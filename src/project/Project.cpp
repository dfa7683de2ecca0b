/*
 * Keeps a project as one XML document: each change reads the whole document, edits the DOM and
 * writes it all again. Reading and writing pass through readProjectDocument() and
 * writeProjectDocument(), which both let checkDocument() judge the text first. When the current
 * project cannot be written, its bytes wait in g_unsaved, and later reads take them instead of the
 * file. Records are found by tag and "ip" attribute, and setting names pass through XmlElementName
 * to serve as tags. The error text is shared by all calls, so lastError() must be read before the
 * next document call clears it.
 */
#include "Project.h"

#include "XmlElementName.h"
#include "common/globals.h"
#include "log/QsLog.h"

#include <QCoreApplication>
#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTextStream>
#include <QXmlStreamReader>

namespace {

// One text for all paths. Helpers set it but do not clear it, so a public call made of several
// steps still holds the error of the step that failed.
QString g_lastError;
// True only when a write failed but its bytes went into g_unsaved. A save that returned false has
// then not lost the change.
bool g_lastWriteKept = false;

// Documents of the current project that could not be written to its file:
// kept here in place of the file, by the file's absolute path, until a write
// succeeds or they are given up. Every reader takes them first, so that one
// change builds on the last and nothing the user did is lost meanwhile.
QHash<QString, QByteArray> g_unsaved;

// Makes relative and absolute spellings of a path meet under one key. Links are not resolved, so
// it also works for a file that does not exist. An empty path gives an empty key, under which
// nothing is ever kept.
QString pathKey(const QString &path)
{
    return path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
}

void clearError()
{
    g_lastError.clear();
    g_lastWriteKept = false;
}

void setError(const QString &text)
{
    g_lastError = text;
}

const QString kProjectSuffix = QStringLiteral(".bdk");

QString nowText()
{
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd  HH:mm:ss"));
}

// Reads and parses the whole file. The file is closed again on return. The
// text is checked with the stream reader first, so that a document too deep
// for the recursive DOM never reaches it.
bool readProjectDocument(const QString &path, QDomDocument &doc)
{
    QByteArray bytes;
    // Kept bytes win over the file, even if the file can no longer be opened.
    const auto kept = g_unsaved.constFind(pathKey(path));
    if (kept != g_unsaved.constEnd()) {
        bytes = kept.value();
    } else {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            setError(QCoreApplication::translate("Project", "Cannot open the project file %1: %2")
                         .arg(path, file.errorString()));
            return false;
        }
        bytes = file.readAll();
        file.close();
    }
    QString problem;
    if (!Project::checkDocument(bytes, &problem)) {
        setError(QCoreApplication::translate("Project", "The project file %1 is not valid XML (%2).").arg(path, problem));
        qWarning().noquote() << "[Project]" << g_lastError;
        return false;
    }
    QString message;
    int line = 0;
    int column = 0;
    // This overload leaves namespace processing off, as checkDocument() does, so a tag with an
    // undeclared prefix is treated alike by both parsers.
    if (!doc.setContent(bytes, &message, &line, &column)) {
        setError(QCoreApplication::translate("Project", "The project file %1 is not valid XML (line %2, column %3: %4).")
                     .arg(path)
                     .arg(line)
                     .arg(column)
                     .arg(message));
        qWarning().noquote() << "[Project]" << g_lastError;
        return false;
    }
    return true;
}

// Writes bytes to path through a temporary file that replaces the old one only
// once everything is on disk.
bool saveBytes(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        setError(QCoreApplication::translate("Project", "Cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    // A short write, as on a full disk, counts as a failure; cancelWriting() makes sure the old
    // file is not replaced by the part that was written.
    if (file.write(bytes) != bytes.size()) {
        setError(QCoreApplication::translate("Project", "Cannot write %1: %2").arg(path, file.errorString()));
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        setError(QCoreApplication::translate("Project", "Cannot write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

// The document as the file holds it: 4 blanks per level, in the encoding the
// XML declaration names (UTF-8 when it names none or one unknown here).
// Characters that encoding lacks are written as character references.
QByteArray serialise(const QDomDocument &doc)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QTextStream stream(&buffer);
    doc.save(stream, 4, QDomNode::EncodingFromDocument);
    // QTextStream holds text back in its own buffer; without the flush the end of the document
    // could be missing from bytes.
    stream.flush();
    return bytes;
}

// Serialises the document and replaces the file with it. A document that
// would not read back is not written at all.
bool writeProjectDocument(const QString &path, const QDomDocument &doc)
{
    const QByteArray bytes = serialise(doc);
    // QDom writes characters XML forbids (control characters in a value)
    // without complaint; the strict stream reader finds them.
    QString message;
    // Checking the finished bytes, not the DOM, applies the same test the next read will apply,
    // depth limit included.
    if (!Project::checkDocument(bytes, &message)) {
        setError(QCoreApplication::translate("Project", "The project data for %1 cannot be written as XML (%2); "
                                                      "the file was left unchanged.")
                     .arg(path, message));
        LOG_ERROR() << g_lastError;
        return false;
    }
    const QString key = pathKey(path);
    if (!saveBytes(path, bytes)) {
        LOG_ERROR() << g_lastError;
        // A change of the current project is kept until it can be saved.
        if (!key.isEmpty() && key == pathKey(projectFile)) {
            // unsavedChanged tells of a change of state, writeKept of each failure. Three failed
            // saves followed by a good one give one unsavedChanged(true), three writeKept and one
            // unsavedChanged(false). The bytes are stored before the signals, so a slot that asks
            // hasUnsavedChanges() gets the new answer.
            const bool first = !g_unsaved.contains(key);
            g_unsaved.insert(key, bytes);
            g_lastWriteKept = true;
            if (first)
                emit Project::events()->unsavedChanged(path, true);
            emit Project::events()->writeKept(path, g_lastError);
        }
        return false;
    }
    // remove() returns how many entries went, so the signal is sent only if an earlier write had
    // been kept.
    if (g_unsaved.remove(key) > 0)
        emit Project::events()->unsavedChanged(path, false);
    return true;
}

// Looks through the whole document, at any depth and in document order. With duplicates, last
// chooses between the first and the last one; without a match the element is null. A missing
// attribute reads as empty text, so an empty ip matches elements that have no "ip" at all.
QDomElement findByIp(const QDomDocument &doc, const QString &tag, const QString &ip, bool last)
{
    QDomElement found;
    const QDomNodeList list = doc.elementsByTagName(tag);
    for (int i = 0; i < list.size(); ++i) {
        const QDomElement e = list.item(i).toElement();
        if (e.attribute(QStringLiteral("ip")) == ip) {
            found = e;
            if (!last)
                break;
        }
    }
    return found;
}

// Searches at any depth, not only among direct children. Without a match it returns a null
// element, on which attribute() and firstChild() still work and give empty results, so callers can
// chain them.
QDomElement firstDescendant(const QDomElement &parent, const QString &tag)
{
    return parent.elementsByTagName(tag).item(0).toElement();
}

// A stored setting: an element of its name inside a category element of
// `adjust`, never the category itself (a setting may share its category's
// name, as "EdgeBlend" in "EdgeBlend" does).
QDomElement adjustSetting(const QDomElement &adjust, const QString &tag)
{
    for (QDomElement category = adjust.firstChildElement(); !category.isNull();
         category = category.nextSiblingElement()) {
        // When two categories hold a setting of the same name, the one that stands first in the
        // file is returned.
        const QDomElement e = category.firstChildElement(tag);
        if (!e.isNull())
            return e;
    }
    return QDomElement();
}

// Looks at direct children only and creates the element when it is missing, so saving a value
// twice rewrites one element instead of adding a second. The returned QDomElement is a handle to
// the node in the document; changing it changes the document.
QDomElement childOrNew(QDomDocument &doc, QDomElement &parent, const QString &tag)
{
    QDomElement e = parent.firstChildElement(tag);
    if (e.isNull()) {
        e = doc.createElement(tag);
        parent.appendChild(e);
    }
    return e;
}

// Keeps the value in the first child node, the only place elementText() reads. Setting "7" turns
// <A>5</A> into <A>7</A> and <A><B/></A> into <A>7<B/></A>; child elements are kept.
void setElementText(QDomDocument &doc, QDomElement &e, const QString &text)
{
    QDomNode first = e.firstChild();
    if (first.isNull())
        e.appendChild(doc.createTextNode(text));
    else if (first.isText() || first.isCDATASection())
        first.setNodeValue(text);
    else
        e.insertBefore(doc.createTextNode(text), first);
}

// Reads the first child node only. An element without children, or one that begins with a child
// element, gives an empty text.
QString elementText(const QDomElement &e)
{
    const QDomNode first = e.firstChild();
    return first.isNull() ? QString() : first.nodeValue();
}

QDomElement textElement(QDomDocument &doc, const QString &tag, const QString &text)
{
    QDomElement e = doc.createElement(tag);
    e.appendChild(doc.createTextNode(text));
    return e;
}

QDomDocument freshDocument()
{
    QDomDocument doc;
    // The declaration has to come before the root element. Its encoding is also the one
    // serialise() uses for every later write of this document.
    doc.appendChild(doc.createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version = \"1.0\" encoding = \"UTF-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("Beamdesk"));
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    root.setAttribute(QStringLiteral("date"), nowText());
    doc.appendChild(root);
    return doc;
}

// Stores the masking pairs below the record element.
void storeEntries(QDomDocument &doc, QDomElement &record, const MaskingEntryList &entries)
{
    for (const auto &entry : entries) {
        const QString tag = XmlElementName::encode(entry.first);
        // A name that gives no usable tag is skipped without an error. For a name that occurs
        // twice the later value wins, and entries already stored under other names stay as they
        // are.
        if (tag.isEmpty())
            continue;
        QDomElement e = childOrNew(doc, record, tag);
        setElementText(doc, e, entry.second);
    }
}

// Returns the first Masking element, the common parent of new MaskingProj and MaskingSlot records,
// and creates it below the root when the document has none.
QDomElement maskingElement(QDomDocument &doc)
{
    QDomElement masking = doc.elementsByTagName(QStringLiteral("Masking")).item(0).toElement();
    if (masking.isNull()) {
        masking = doc.createElement(QStringLiteral("Masking"));
        doc.documentElement().appendChild(masking);
    }
    return masking;
}

// Resolves links, "." and "..", so two spellings of one place compare equal. The result is empty
// for a path that does not exist; two missing paths would compare equal as well, so callers test
// for empty first.
QString canonicalOrEmpty(const QString &path)
{
    return QFileInfo(path).canonicalFilePath();
}

// Makes target a byte-for-byte copy of source, or, when source cannot be
// read, removes target: nothing is left of what was there before.
bool copyOrRemove(const QString &source, const QString &target)
{
    // The source is read completely before the target is opened for writing. A source that opens
    // but is empty still gives an empty target; only one that cannot be opened leads to removal.
    // When neither file exists there is nothing to do, and that counts as success.
    QFile from(source);
    if (from.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = from.readAll();
        from.close();
        if (!saveBytes(target, bytes)) {
            LOG_ERROR() << g_lastError;
            return false;
        }
    } else if (QFileInfo::exists(target) && !QFile::remove(target)) {
        setError(QCoreApplication::translate("Project", "Cannot remove %1.").arg(target));
        LOG_ERROR() << g_lastError;
        return false;
    }
    return true;
}

} // namespace

ProjectEvents *Project::events()
{
    // Created on the first call and shared from then on, so every connection and every emit meets
    // the same object.
    static ProjectEvents instance;
    return &instance;
}

bool Project::hasUnsavedChanges(const QString &path)
{
    return g_unsaved.contains(pathKey(path));
}

// Gives up the kept bytes for good: the next read takes the file as it stands on disk. The signal
// is sent only if something had been kept for this path.
void Project::discardUnsavedChanges(const QString &path)
{
    if (g_unsaved.remove(pathKey(path)) > 0)
        emit events()->unsavedChanged(path, false);
}

bool Project::lastWriteKept()
{
    return g_lastWriteKept;
}

bool Project::isWritable(const QString &path, QString *why)
{
    const QFileInfo info(path);
    QString problem;
    if (info.exists()) {
        // Opened for writing without a change (no truncation, no write).
        QFile file(path);
        // ReadWrite matters here, because opening with WriteOnly alone would empty the file. A
        // file that does not exist yet skips this test and depends on its folder only.
        if (!file.open(QIODevice::ReadWrite))
            problem = file.errorString();
    }
    if (problem.isEmpty()) {
        // A save goes through a new file beside it, renamed over the old one.
        QTemporaryFile probe(info.absolutePath() + QStringLiteral("/.write-check-XXXXXX"));
        // The probe gets a unique name and is removed again when it goes out of scope, so the
        // check leaves nothing behind.
        if (!probe.open())
            problem = QCoreApplication::translate("Project", "its folder %1 does not take new files (%2)")
                          .arg(QDir::toNativeSeparators(info.absolutePath()), probe.errorString());
    }
    // Also written on success, as an empty text, so a reason left from an earlier call does not
    // survive.
    if (why)
        *why = problem;
    return problem.isEmpty();
}

// Adds only the clearing of the old error. Functions that combine several steps call
// readProjectDocument() directly after clearing once.
bool Project::readDocument(const QString &path, QDomDocument &doc)
{
    clearError();
    return readProjectDocument(path, doc);
}

bool Project::writeDocument(const QString &path, const QDomDocument &doc)
{
    clearError();
    return writeProjectDocument(path, doc);
}

QString Project::lastError()
{
    return g_lastError;
}

QString Project::projectRoot()
{
    return dataDir + QStringLiteral("/Project");
}

// The name is used twice: "Show" gives <data folder>/Project/Show/Show.bdk. deletionTarget()
// relies on this pattern to recognise a project folder. The name is not checked here;
// isValidProjectName() does that.
QString Project::projectFilePathFor(const QString &name)
{
    return projectRoot() + QLatin1Char('/') + name + QLatin1Char('/') + name + kProjectSuffix;
}

bool Project::checkDocument(const QByteArray &bytes, QString *problem)
{
    // XML allows no NUL character, but the stream reader lets one pass
    // after a ']' in character data. In a document of 8-bit units (no
    // UTF-16 or UTF-32 byte order mark or leading zero byte) any zero byte
    // is one.
    const bool wide = bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")
                      || (bytes.size() > 1 && (bytes.at(0) == '\0' || bytes.at(1) == '\0'));
    // UTF-16 stores a plain Latin letter with one zero byte, so zero bytes are normal in wide text
    // and the search is left out there.
    const int nul = wide ? -1 : bytes.indexOf('\0');
    if (nul >= 0) {
        if (problem)
            *problem = QStringLiteral("line %1: a NUL character, which XML does not allow")
                           .arg(bytes.left(nul).count('\n') + 1);
        return false;
    }
    QXmlStreamReader xml(bytes);
    // With namespace processing on, a tag such as "a:b" without a declaration for "a" would be an
    // error.
    xml.setNamespaceProcessing(false);
    int depth = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            // The root element has depth 1. The counter goes up before the comparison, so an
            // element at exactly MaxElementDepth passes and the first one below it ends the check,
            // before any recursive parser sees the document.
            if (++depth > MaxElementDepth) {
                if (problem)
                    *problem = QStringLiteral("line %1: elements nested deeper than %2 levels")
                                   .arg(xml.lineNumber())
                                   .arg(MaxElementDepth);
                return false;
            }
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    // atEnd() also becomes true after an error, so leaving the loop proves nothing by itself. A
    // document cut off in the middle is found here.
    if (xml.hasError()) {
        if (problem)
            *problem = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

bool Project::isValidProjectName(const QString &name)
{
    if (name.isEmpty())
        return false;
    // The set begins with a blank, so "My Show" is refused while "My_Show" is accepted.
    static const QString forbidden = QStringLiteral(" \\/:*?\"<>|");
    bool onlyDots = true;
    for (const QChar c : name) {
        if (forbidden.contains(c) || c.unicode() == 0)
            return false;
        if (c != QLatin1Char('.'))
            onlyDots = false;
    }
    // A name made of dots alone is refused: "." and ".." would lead to the project root itself or
    // its parent. Dots beside other characters are fine, as in "v1.2".
    return !onlyDots;
}

bool Project::createProjectFolder(const QString &name)
{
    clearError();
    const QString folder = projectRoot() + QLatin1Char('/') + name;
    // Checked before anything is created, so a name holding a separator cannot make a folder
    // somewhere else.
    if (!isValidProjectName(name)) {
        setError(QCoreApplication::translate("Project", "\"%1\" is not a valid project name.").arg(name));
        qWarning().noquote() << "User Data Path Created FAIL!" << folder;
        return false;
    }
    // A folder that is already there counts as success, which lets "Save as" go on over an
    // existing project. mkpath() also creates missing parents, so the project root need not exist
    // yet.
    if (QDir(folder).exists() || QDir().mkpath(folder))
        return true;
    setError(QCoreApplication::translate("Project", "Cannot create the folder %1.").arg(folder));
    qWarning().noquote() << "User Data Path Created FAIL!" << folder;
    return false;
}

bool Project::copyProjectorList()
{
    clearError();
    if (projectDir.isEmpty()) {
        setError(QCoreApplication::translate("Project", "No project folder is set."));
        return false;
    }
    const QString target = projectDir + QStringLiteral("/Projectors.csv");
    // An existing list is never overwritten: the call fails and leaves it alone.
    if (QFileInfo::exists(target)) {
        setError(QStringLiteral("%1 already exists.").arg(target));
        return false;
    }
    if (!QFile::copy(appDir + QStringLiteral("/Projectors.csv"), target)) {
        setError(QCoreApplication::translate("Project", "Cannot copy the projector list to %1.").arg(target));
        return false;
    }
    return true;
}

bool Project::createProjectFile(const QString &path)
{
    clearError();
    if (path.isEmpty()) {
        setError(QCoreApplication::translate("Project", "No project file is set."));
        return false;
    }
    // A file that exists is left as it is and not even read; whether it is a valid project shows
    // only at the next read.
    if (QFileInfo::exists(path))
        return true;
    if (!writeProjectDocument(path, freshDocument())) {
        qDebug().noquote() << "[DialogAddProject]  createProjectFile() - open file for xml write fail.";
        return false;
    }
    return true;
}

// Creates the file when it is missing, then reads it back and writes it again with the version and
// the current time on the root. The other content passes through unchanged in meaning, but the
// whole file is rewritten.
bool Project::touchVersionDate(const QString &path)
{
    if (!createProjectFile(path))
        return false;
    QDomDocument doc;
    if (!readProjectDocument(path, doc))
        return false;
    QDomElement root = doc.documentElement();
    root.setAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    root.setAttribute(QStringLiteral("date"), nowText());
    return writeProjectDocument(path, doc);
}

bool Project::copyProject(const QString &source, const QString &path)
{
    clearError();
    QDomDocument doc;
    // The copy goes through the DOM, so a source that cannot be parsed never reaches the target,
    // and changes of the source still waiting in g_unsaved are copied too. The target is written
    // only after a successful read.
    if (!readDocument(source, doc) || !writeDocument(path, doc))
        return false;
    if (!touchVersionDate(path))
        return false;
    // The records kept beside the project file go with it, byte for byte;
    // one the open project has none of is not left from a project that was
    // there before.
    const QDir from = QFileInfo(source).absoluteDir();
    const QDir to = QFileInfo(path).absoluteDir();
    // In one folder the record would be its own source and target, so nothing needs to be moved.
    if (from == to)
        return true;
    for (const QString &name : {QStringLiteral("UserMapping.json")}) {
        if (!copyOrRemove(from.filePath(name), to.filePath(name)))
            return false;
    }
    return true;
}

bool Project::replaceProject(const QString &path, const QString &sourceProjectorList)
{
    clearError();
    const QString folder = QFileInfo(path).absolutePath();
    const QString targetList = folder + QStringLiteral("/Projectors.csv");
    const QString canonicalSource = canonicalOrEmpty(sourceProjectorList);
    // Copying a list onto itself is skipped. If both lists are missing, both canonical paths are
    // empty; the test for empty then sends the call on to copyOrRemove(), which finds nothing to
    // do.
    const bool sameList = !canonicalSource.isEmpty() && canonicalSource == canonicalOrEmpty(targetList);
    // Without a list to copy, the new project starts without one too.
    if (!sameList && !copyOrRemove(sourceProjectorList, targetList))
        return false;
    // The list is dealt with first, so when that fails the old project file is still in place. The
    // old document is never read, so a damaged project can be replaced too.
    return writeProjectDocument(path, freshDocument());
}

// Decides what may be deleted for a project file: its folder, only the file, or nothing (empty).
// Below the root, Show/Show.bdk gives the folder Show; Show/Other.bdk gives only that file,
// because the names differ; a path outside the root gives an empty text. Nothing is removed here.
QString Project::deletionTarget(const QString &path)
{
    const QFileInfo file(path);
    const QString folder = file.absolutePath();
    const QString name = QDir(folder).dirName();
    const QFileInfo folderInfo(folder);
    const QString canonicalRoot = canonicalOrEmpty(projectRoot());
    // If the root does not exist, no path can be shown to lie below it, so nothing is offered for
    // deletion.
    if (canonicalRoot.isEmpty())
        return QString();
    // Empty for a missing folder, which then fails both tests of the file-only case. The separator
    // added to the root in that test keeps a neighbour such as "Project2" from passing as a part
    // of "Project".
    const QString canonicalFolder = folderInfo.canonicalFilePath();
    // The folder must be a real, direct child of the project root, named like
    // the file: "." and ".." never are.
    if (file.fileName() == name + kProjectSuffix && !name.isEmpty() && !folderInfo.isSymLink()
        && canonicalOrEmpty(folder + QStringLiteral("/..")) == canonicalRoot)
        return folder;
    // A project file that does not stand in a folder of its own: only the
    // file, and only when it lies below the project root.
    if (canonicalFolder == canonicalRoot || canonicalFolder.startsWith(canonicalRoot + QLatin1Char('/')))
        return file.absoluteFilePath();
    return QString();
}

bool Project::deleteProject(const QString &path, QString *error)
{
    clearError();
    // Puts the text in the shared error, the log and the caller's optional string, and returns
    // false so that each failing branch can end with one return.
    auto fail = [error](const QString &text) {
        setError(text);
        LOG_ERROR() << text;
        if (error)
            *error = text;
        return false;
    };

    const QFileInfo file(path);
    const QFileInfo folderInfo(file.absolutePath());
    // exists() follows a link and is false when the link's target is gone. The extra isSymLink()
    // test keeps such a dangling link from counting as already deleted.
    if (!folderInfo.exists() && !folderInfo.isSymLink())
        return true; // already gone with its folder

    const QString target = deletionTarget(path);
    if (target.isEmpty())
        return fail(QStringLiteral("%1 is not inside the project folder %2.").arg(path, projectRoot()));
    const QFileInfo targetInfo(target);
    // Only a real folder is removed with its content. Anything else goes to QFile::remove() below,
    // which takes away a link itself and not what it points to.
    if (targetInfo.isDir() && !targetInfo.isSymLink()) {
        if (!QDir(target).removeRecursively())
            return fail(QCoreApplication::translate("Project", "Cannot remove the folder %1.").arg(target));
        return true;
    }
    // A file that is already gone counts as deleted, so calling this a second time does no harm.
    if (!targetInfo.exists() && !targetInfo.isSymLink())
        return true;
    if (!QFile::remove(target))
        return fail(QCoreApplication::translate("Project", "Cannot remove the file %1.").arg(target));
    return true;
}

bool Project::saveAdjustSettings(const QString &ip, const QList<AdjustItem> &items)
{
    qDebug().noquote() << "[Project]  saveAdjustSettings() - ip = " + ip;
    clearError();
    QDomDocument doc;
    if (!readProjectDocument(projectFile, doc))
        return false;

    // The first record of the address is extended, not replaced: settings already stored that are
    // missing from items keep their values.
    QDomElement adjust = findByIp(doc, QStringLiteral("Adjust"), ip, false);
    if (adjust.isNull()) {
        adjust = doc.createElement(QStringLiteral("Adjust"));
        adjust.setAttribute(QStringLiteral("ip"), ip);
        doc.documentElement().appendChild(adjust);
    }
    // All names are checked before the first value is set. The new record exists only in the local
    // doc so far, so returning here changes nothing on disk.
    for (const AdjustItem &item : items) {
        // A setting without a name has no element of its own and could never
        // be read back: the whole save is refused, the file left as it was.
        if (item.item.isEmpty()) {
            setError(QCoreApplication::translate("Project", "A setting of category \"%1\" has no name and cannot be stored.")
                         .arg(item.category));
            LOG_ERROR() << g_lastError;
            return false;
        }
    }
    for (const AdjustItem &item : items) {
        const QString categoryTag = XmlElementName::encode(item.category);
        const QString itemTag = XmlElementName::encode(item.item);
        // Unlike an empty setting name, a category that gives no usable tag only drops its own
        // item.
        if (categoryTag.isEmpty())
            continue;
        // For plain names the path is Adjust, category, setting: category "Image", setting "Gamma"
        // and value "2.2" become <Image><Gamma>2.2</Gamma></Image> inside the record of the
        // address.
        QDomElement category = childOrNew(doc, adjust, categoryTag);
        QDomElement element = childOrNew(doc, category, itemTag);
        setElementText(doc, element, item.value);
    }
    return writeProjectDocument(projectFile, doc);
}

// Once the address has a record, each asked name gets an entry in the result; a setting that is
// not stored has an empty category and value. The map is empty when the document cannot be read or
// holds no record for the address, and only the first case sets lastError().
QMap<QString, AdjustItem> Project::loadAdjustSettings(const QString &ip, const QStringList &names)
{
    clearError();
    QMap<QString, AdjustItem> result;
    QDomDocument doc;
    if (!readProjectDocument(projectFile, doc))
        return result;
    const QDomElement adjust = findByIp(doc, QStringLiteral("Adjust"), ip, false);
    if (adjust.isNull())
        return result;
    for (const QString &name : names) {
        AdjustItem record;
        record.item = name;
        const QString tag = XmlElementName::encode(name);
        if (!tag.isEmpty()) {
            const QDomElement e = adjustSetting(adjust, tag);
            if (!e.isNull()) {
                // The category is not known to the caller; it is taken from the tag around the
                // setting that was found.
                record.category = XmlElementName::decode(e.parentNode().toElement().tagName());
                record.value = elementText(e);
            }
        }
        result.insert(name, record);
    }
    return result;
}

QList<AdjustItem> Project::loadAllAdjustSettings(const QString &path, const QString &ip)
{
    clearError();
    QList<AdjustItem> result;
    QDomDocument doc;
    if (!readProjectDocument(path, doc))
        return result;
    const QDomElement adjust = findByIp(doc, QStringLiteral("Adjust"), ip, false);
    // Without a record adjust is null, its first child is null too, and the loop does not run. The
    // result is then empty without an error, unlike after a failed read.
    for (QDomElement category = adjust.firstChildElement(); !category.isNull();
         category = category.nextSiblingElement()) {
        const QString categoryName = XmlElementName::decode(category.tagName());
        for (QDomElement item = category.firstChildElement(); !item.isNull();
             item = item.nextSiblingElement()) {
            result.append({categoryName, XmlElementName::decode(item.tagName()), elementText(item)});
        }
    }
    return result;
}

bool Project::saveCustomWarpSlot(const CustomWarpSlotInfo &info)
{
    clearError();
    QDomDocument doc;
    if (!readProjectDocument(projectFile, doc))
        return false;
    // The matched record is replaced as a whole, so the result holds exactly one CurrSlot and
    // nothing of the old content. replaceChild() keeps its place among the other records.
    const QDomElement matched = findByIp(doc, QStringLiteral("CustomWarp"), info.ip, true);
    QDomElement fresh = doc.createElement(QStringLiteral("CustomWarp"));
    fresh.setAttribute(QStringLiteral("ip"), info.ip);
    if (matched.isNull())
        doc.documentElement().appendChild(fresh);
    else
        matched.parentNode().replaceChild(fresh, matched);
    QDomElement slot = doc.createElement(QStringLiteral("CurrSlot"));
    slot.setAttribute(QStringLiteral("slot"), QString::number(info.slot));
    fresh.appendChild(slot);
    return writeProjectDocument(projectFile, doc);
}

int Project::loadCustomWarpSlot(const QString &ip)
{
    clearError();
    QDomDocument doc;
    if (!readProjectDocument(projectFile, doc))
        return 0;
    const QDomElement warp = findByIp(doc, QStringLiteral("CustomWarp"), ip, false);
    if (warp.isNull())
        return 0;
    // The checks also cover a missing CurrSlot or attribute: its empty text is no number, so ok is
    // false and the result is 0. A stored "2" gives 2, a stored "7" gives 0. As 0 is a valid value
    // too, callers cannot tell it from a missing record.
    bool ok = false;
    const int slot =
        firstDescendant(warp, QStringLiteral("CurrSlot")).attribute(QStringLiteral("slot")).toInt(&ok);
    // A memory the projector does not have (a hand-edited file) reads as none.
    return ok && slot >= 0 && slot <= 2 ? slot : 0;
}

bool Project::hasSurfaceMesh(const QString &ip, int slot)
{
    clearError();
    QDomDocument doc;
    if (!readProjectDocument(projectFile, doc))
        return false;
    const QDomNodeList list = doc.elementsByTagName(QStringLiteral("SurfaceMesh"));
    for (int i = 0; i < list.size(); ++i) {
        const QDomElement e = list.item(i).toElement();
        // The slot is compared as text, so a hand-written "01" does not match slot 1. The dct_type
        // is not looked at: a mesh of either kind will do.
        if (e.attribute(QStringLiteral("ip")) != ip || e.attribute(QStringLiteral("slot")) != QString::number(slot))
            continue;
        // A record whose data is missing or only white space does not count as a mesh; the search
        // goes on to the next one.
        if (!elementText(e.firstChildElement(QStringLiteral("DCT_Data"))).trimmed().isEmpty())
            return true;
    }
    return false;
}

bool Project::saveSurfaceMesh(const SurfaceMeshInfo &info)
{
    return saveSurfaceMeshIn(projectFile, info);
}

bool Project::saveSurfaceMeshIn(const QString &path, const SurfaceMeshInfo &info)
{
    // Makes sure there is a document to add to, and clears the old error on the way.
    if (!createProjectFile(path))
        return false;
    QDomDocument doc;
    if (!readProjectDocument(path, doc)) {
        qDebug().noquote() << "[Project] saveSurfaceMesh, setContect err";
        return false;
    }

    QDomElement matched;
    const QDomNodeList meshes = doc.elementsByTagName(QStringLiteral("SurfaceMesh"));
    for (int i = 0; i < meshes.size(); ++i) {
        const QDomElement e = meshes.item(i).toElement();
        // Three attributes together identify a mesh, so one slot can hold a record for each
        // dct_type. A missing number reads as 0 here, so a record without dct_type matches type 0.
        // The loop has no break: with duplicates the last one is replaced.
        if (e.attribute(QStringLiteral("ip")) == info.ip
            && e.attribute(QStringLiteral("slot")).toInt() == info.slot
            && e.attribute(QStringLiteral("dct_type")).toInt() == info.dctType)
            matched = e;
    }

    QDomElement mesh = doc.createElement(QStringLiteral("SurfaceMesh"));
    mesh.setAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    mesh.setAttribute(QStringLiteral("ip"), info.ip);
    mesh.setAttribute(QStringLiteral("slot"), QString::number(info.slot));
    mesh.setAttribute(QStringLiteral("dct_type"), QString::number(info.dctType));
    if (matched.isNull())
        doc.documentElement().appendChild(mesh);
    else
        matched.parentNode().replaceChild(mesh, matched);

    // mesh is already in the document at this point. That is no problem, since the handle refers
    // to the same node and the children added below appear in the file.
    QDomElement screen = doc.createElement(QStringLiteral("ScreenGeo"));
    screen.setAttribute(QStringLiteral("height"), QString::number(info.height));
    screen.setAttribute(QStringLiteral("width"), QString::number(info.width));
    screen.setAttribute(QStringLiteral("type"), info.type);
    mesh.appendChild(screen);
    QDomElement grids = doc.createElement(QStringLiteral("Grids"));
    grids.setAttribute(QStringLiteral("rows"), QString::number(info.rows));
    grids.setAttribute(QStringLiteral("columns"), QString::number(info.columns));
    mesh.appendChild(grids);
    mesh.appendChild(textElement(doc, QStringLiteral("DCT_Head"), info.dctHead));
    mesh.appendChild(textElement(doc, QStringLiteral("DCT_Data"), info.dctData));
    mesh.appendChild(textElement(doc, QStringLiteral("Coordinate"), info.coordinate));
    return writeProjectDocument(path, doc);
}

bool Project::saveMaskingProject(const QString &ip, const MaskingEntryList &entries)
{
    clearError();
    QDomDocument doc;
    if (!readProjectDocument(projectFile, doc))
        return false;
    QDomElement masking = maskingElement(doc);
    // The record is searched for in the whole document, but a new one is placed below Masking. An
    // existing record keeps the entries that are not passed in this time.
    QDomElement record = findByIp(doc, QStringLiteral("MaskingProj"), ip, false);
    if (record.isNull()) {
        record = doc.createElement(QStringLiteral("MaskingProj"));
        record.setAttribute(QStringLiteral("ip"), ip);
        masking.appendChild(record);
    }
    storeEntries(doc, record, entries);
    return writeProjectDocument(projectFile, doc);
}

namespace {
// Removes the records of the given kinds kept for `ip` from the current
// project; true when there were none or the file took the change.
bool forgetRecords(const QStringList &tags, const QString &ip)
{
    QDomDocument doc;
    // An empty address must be refused, because findByIp() would match records without an "ip"
    // attribute and they would be deleted.
    if (ip.isEmpty() || !readProjectDocument(projectFile, doc))
        return false;
    bool removed = false;
    for (const QString &tag : tags) {
        // The search starts again after each removal, since the document has just changed. It ends
        // when no record of the address is left, so duplicates go as well.
        for (QDomElement record = findByIp(doc, tag, ip, false); !record.isNull();
             record = findByIp(doc, tag, ip, false)) {
            record.parentNode().removeChild(record);
            removed = true;
        }
    }
    // If nothing matched, the file is not rewritten.
    return !removed || writeProjectDocument(projectFile, doc);
}
} // namespace

bool Project::forgetMaskingProject(const QString &ip)
{
    clearError();
    return forgetRecords({QStringLiteral("MaskingProj")}, ip);
}

bool Project::forgetProjector(const QString &ip)
{
    clearError();
    // All kinds are removed in one read and one write, so a failed write cannot leave a projector
    // half forgotten in the file.
    return forgetRecords({QStringLiteral("Adjust"), QStringLiteral("CustomWarp"), QStringLiteral("SurfaceMesh"),
                          QStringLiteral("MaskingProj"), QStringLiteral("MaskingSlot"), QStringLiteral("Projector")},
                         ip);
}

// Returns the first entry of that name found in the records of the address; a record without it
// does not end the search. An empty result can mean a failed read, a missing entry or an empty
// one. Only the failed read leaves a text in lastError().
QString Project::loadMaskingProject(const QString &ip, const QString &name)
{
    clearError();
    QDomDocument doc;
    const QString tag = XmlElementName::encode(name);
    if (tag.isEmpty() || !readProjectDocument(projectFile, doc))
        return QString();
    const QDomNodeList list = doc.elementsByTagName(QStringLiteral("MaskingProj"));
    for (int i = 0; i < list.size(); ++i) {
        const QDomElement e = list.item(i).toElement();
        if (e.attribute(QStringLiteral("ip")) != ip)
            continue;
        const QDomElement entry = firstDescendant(e, tag);
        if (!entry.isNull())
            return elementText(entry);
    }
    return QString();
}

bool Project::saveMaskingSlotJson(const QString &ip, int slot, const MaskingEntryList &entries)
{
    clearError();
    QDomDocument doc;
    if (!readProjectDocument(projectFile, doc))
        return false;
    QDomElement masking = maskingElement(doc);
    const QString slotText = QString::number(slot);
    QDomElement record;
    const QDomNodeList list = doc.elementsByTagName(QStringLiteral("MaskingSlot"));
    // The condition on record ends the loop at the first match, so with duplicates the first
    // record is the one that gets changed.
    for (int i = 0; i < list.size() && record.isNull(); ++i) {
        const QDomElement e = list.item(i).toElement();
        if (e.attribute(QStringLiteral("ip")) == ip && e.attribute(QStringLiteral("slot")) == slotText)
            record = e;
    }
    if (record.isNull()) {
        record = doc.createElement(QStringLiteral("MaskingSlot"));
        record.setAttribute(QStringLiteral("ip"), ip);
        record.setAttribute(QStringLiteral("slot"), slotText);
        masking.appendChild(record);
    }
    // Adds to the slot's record or overwrites entries of the same name; entries not passed are
    // kept.
    storeEntries(doc, record, entries);
    return writeProjectDocument(projectFile, doc);
}

QString Project::loadMaskingSlotJson(const QString &ip, const QString &slot, const QString &name)
{
    clearError();
    QDomDocument doc;
    const QString tag = XmlElementName::encode(name);
    if (tag.isEmpty() || !readProjectDocument(projectFile, doc))
        return QString();
    const QDomNodeList list = doc.elementsByTagName(QStringLiteral("MaskingSlot"));
    for (int i = 0; i < list.size(); ++i) {
        const QDomElement e = list.item(i).toElement();
        // slot is compared as text with what saveMaskingSlotJson() wrote, so it must look like
        // QString::number() output: "1", not "01" or " 1".
        if (e.attribute(QStringLiteral("ip")) != ip || e.attribute(QStringLiteral("slot")) != slot)
            continue;
        const QDomElement entry = firstDescendant(e, tag);
        if (!entry.isNull())
            return elementText(entry);
    }
    return QString();
}

bool Project::loadDownloadedFlag(const QString &ip)
{
    clearError();
    QDomDocument doc;
    if (!readProjectDocument(projectFile, doc))
        return false;
    const QDomElement projector = findByIp(doc, QStringLiteral("Projector"), ip, false);
    if (projector.isNull())
        return false;
    // Any whole number other than zero counts as set. A missing Downloaded element, a missing flag
    // and a word such as "true" all read as 0 and give false, as does a failed read above.
    return firstDescendant(projector, QStringLiteral("Downloaded"))
               .attribute(QStringLiteral("flag"))
               .toInt()
           != 0;
}
