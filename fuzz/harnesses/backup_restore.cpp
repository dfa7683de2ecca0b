// The backup and restore files: a backup file read for a restore sends only
// single set commands, never the projector's addressing; a backup file made
// from any answers is written and read back unchanged.
#include "../FuzzSupport.h"

#include "catalogue/captiontable.h"
#include "catalogue/commandcatalogue.h"
#include "project/JsonFile.h"
#include "project/SettingsCommands.h"

#include <QJsonObject>
#include <QSet>

namespace {

const QString kIp = QStringLiteral("10.0.0.1");

struct Setup
{
    QObject parent;
    CommandCatalogue catalogue;
    Catalogue::WidgetFuncMap map;
    Catalogue::ReadableSettings readable;
    QSet<QString> addressKeys; // command keys of the addressing settings
};

Setup &setup()
{
    static Setup *s = [] {
        auto *s = new Setup;
        const QString plugin = QStringLiteral(BEAMDESK_SOURCE_DIR "/data/pluginPJ");
        FUZZ_CHECK(s->catalogue.readConsoleFile(plugin + QStringLiteral("/default.csv"), &s->parent));
        FUZZ_CHECK(s->catalogue.loadBlock(kIp, QStringLiteral("QT-4K750"), plugin, {}));
        Catalogue::parseCaptionTable(QString::fromLatin1(Catalogue::captionTableText()), &s->map, &s->readable);
        for (const char *f : {"(Network IP Address)", "(Network SubnetMask)", "(Network Gateway)", "(Network DNS)",
                              "(Network DHCP)"}) {
            const QString key = s->catalogue.cmdName2opByIP(QLatin1String(f), kIp).trimmed();
            FUZZ_CHECK(!key.isEmpty());
            s->addressKeys.insert(key);
        }
        return s;
    }();
    return *s;
}

// Every command is one line "op KEY = VALUE" for a key other than the
// addressing ones, with a value to send.
void checkCommands(const QStringList &commands)
{
    for (const QString &c : commands) {
        FUZZ_CHECK(c.startsWith(QLatin1String("op ")));
        FUZZ_CHECK(!SettingsTransfer::hasControlCharacter(c));
        const int eq = c.indexOf(QLatin1String(" = "));
        FUZZ_CHECK(eq > 3);
        FUZZ_CHECK(!setup().addressKeys.contains(c.mid(3, eq - 3)));
        const QString value = c.mid(eq + 3);
        FUZZ_CHECK(!value.isEmpty() && value != QLatin1String("NA") && value == value.trimmed());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::setUp();
    Setup &s = setup();
    const QString path = fuzz::scratchDir() + QStringLiteral("/backup.json");
    const QString again = fuzz::scratchDir() + QStringLiteral("/backup-again.json");
    FUZZ_CHECK(fuzz::writeFile(path, fuzz::bytes(data, size)));
    const QJsonObject backup = JsonFile().load(path);

    const SettingsTransfer::RestorePlan plan = SettingsTransfer::restoreCommands(backup, s.map, s.catalogue, kIp);
    FUZZ_CHECK(plan.isBackup == (backup.value(QStringLiteral("Tag")).toString() == QLatin1String("Backup")));
    if (!plan.isBackup)
        FUZZ_CHECK(plan.commands.isEmpty() && plan.refused.isEmpty());
    checkCommands(plan.commands);

    // The values of the file taken as the projector's answers: the backup
    // file made of them reads back as it was written.
    QMap<QString, QString> answered;
    for (auto block = backup.constBegin(); block != backup.constEnd(); ++block) {
        const QJsonObject entries = block.value().toObject();
        for (auto e = entries.constBegin(); e != entries.constEnd(); ++e) {
            const QString key = s.catalogue.cmdName2opByIP(s.map.value(e.key()), kIp).trimmed();
            if (!key.isEmpty() && e.value().isString())
                answered.insert(key.toLower(), e.value().toString());
        }
    }
    const QJsonObject made = SettingsTransfer::backupObject(s.readable, s.map, s.catalogue, kIp, answered);
    FUZZ_CHECK(JsonFile(made).save(again));
    FUZZ_CHECK(JsonFile().load(again) == made);
    const SettingsTransfer::RestorePlan back = SettingsTransfer::restoreCommands(made, s.map, s.catalogue, kIp);
    FUZZ_CHECK(back.isBackup);
    checkCommands(back.commands);

    SettingsTransfer::backupFileFor(backup.keys(), kIp);
    return 0;
}
