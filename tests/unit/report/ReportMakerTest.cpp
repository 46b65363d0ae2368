#include "report/ReportMaker.h"

#include "../doctor/TestMachine.h"
#include "support/TestProgram.h"
#include "system/ChildProcessRunner.h"
#include "system/SettingsStore.h"

#include <QJsonArray>
#include <QSysInfo>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace veldmark;

namespace {

// What stands for each kind of secret below. A word of its own for each place, so that a failure
// names the place.
const QByteArrayList secrets{"alice",
                             "Aldersey",
                             "Yul", // as short as a name may be
                             "Wonderbox",
                             "wonderbox.lan",
                             "carol",
                             "my-bank",
                             "secret-plans",
                             "203.0.113.77",
                             "2001:db8:77::5",
                             "77.1.2.3",
                             "89ABCDEF89ABCDEF89ABCDEF89ABCDEF89ABCDEF",
                             "Y2VydGlmaWNhdGU5",
                             "hidden-front",
                             "broker.example",
                             "FastRelay77",
                             "duckduckgogg42xjoc72x3sjasowoarfbgcmvfimaftt6twagswzczad",
                             "de:ad:be:ef:77:01",
                             "0f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0",
                             "hunter2",
                             "visited.example",
                             "wiki-editor"};

const QByteArray bridge
    = "obfs4 203.0.113.77:443 89ABCDEF89ABCDEF89ABCDEF89ABCDEF89ABCDEF cert=Y2VydGlmaWNhdGU5 iat-mode=0";

// A sentence with everything, for each place that words come from.
const QByteArray sentence
    = "Tor of alice (Aldersey, Yul) on Wonderbox, wonderbox.lan: /home/user/secret-plans/tor, "
      "/home/carol/x; 203.0.113.77:443, [2001:db8:77::5%eth0]:9001, ::ffff:77.1.2.3; "
      "$89ABCDEF89ABCDEF89ABCDEF89ABCDEF89ABCDEF~FastRelay77 cert=Y2VydGlmaWNhdGU5 "
      "front=hidden-front url=https://broker.example/x "
      "duckduckgogg42xjoc72x3sjasowoarfbgcmvfimaftt6twagswzczad.onion de:ad:be:ef:77:01 "
      "0f1e2d3c4b5a69788796a5b4c3d2e1f00f1e2d3c4b5a69788796a5b4c3d2e1f0 password=hunter2 END";

QJsonObject stateWithSecrets()
{
    const QString all = QString::fromUtf8(sentence);
    return {
        {u"customBridges"_s,
         u"# from carol\n"_s + QString::fromUtf8(bridge)
             + u"\nsnowflake 192.0.2.3:80 fronts=hidden-front url=https://broker.example/\nnot a bridge, hunter2"_s},
        {u"customTorPath"_s, u"/home/user/secret-plans/tor"_s},
        {u"bypassApps"_s, QJsonArray{u"/usr/share/applications/my-bank.desktop"_s}},
        {u"errorMessage"_s, all},
        {u"settingsProblems"_s, QJsonArray{all, all}},
        {u"exitIP"_s, u"77.1.2.3"_s},
        {u"dnsStatus"_s, QJsonObject{{u"leak"_s, QJsonArray{u"203.0.113.77"_s}}}},
        {u"otherSession"_s, QJsonObject{{u"user"_s, u"carol"_s}, {u"process"_s, 4711}}},
        {u"exitCountry"_s, u"nl"_s},
        {u"circuits"_s, QJsonArray{QJsonObject{{u"sites"_s, QJsonArray{u"visited.example"_s}}}}},
        {u"transports"_s,
         QJsonObject{{u"lyrebird"_s, u"/home/user/secret-plans/lyrebird"_s},
                     {u"builtin"_s,
                      QJsonObject{{u"meek"_s,
                                   QJsonArray{u"meek_lite 192.0.2.20:80 front=hidden-front"_s}}}}}},
        {u"phaseChanges"_s,
         QJsonArray{QJsonObject{{u"phase"_s, u"connecting"_s},
                                {u"at"_s, u"2026-11-23T06:19:54.123Z"_s}}}}};
}

} // namespace

// Whole reports of a whole computer.
class ReportMakerTest : public QObject {
    Q_OBJECT

    struct Made {
        TestMachine computer;
        SupportReport report;
        QString text;
    };

    static void fillWithSecrets(const TestMachine &m)
    {
        m.write("/etc/passwd",
                "alice:x:4242:4242:Alice Yul Aldersey,,,:/home/user:/bin/bash\n"
                "carol:x:4343:4343::/home/carol:/bin/bash\n");
        m.write("/etc/hostname", "wonderbox.lan\n");
        m.write("/var/lib/veldmark/state/active", "strict\n");
        m.write("/var/lib/veldmark/state/owner", sentence + '\n');
        m.write("/run/veldmark.others", sentence + '\n');
        m.write("/run/veldmark.watch", "standing 0 1795307640\n");
        m.write("/var/lib/veldmark/journal/20-proxy", "http://alice:hunter2@visited.example\n");
        QByteArray log;
        for (const char *level : {"notice", "warn", "err"})
            log += QByteArray("Nov 23 06:19:54.000 [") + level + "] " + sentence + '\n';
        m.write("/var/lib/veldmark/run/notices.log", log);
        m.write("/var/lib/veldmark/run/start.out", "start " + sentence + '\n');
        m.write("/var/lib/veldmark/run/launcher.out", "lyrebird: " + sentence + '\n');
        m.program("/usr/bin/nft",
                  "#!/bin/sh\n[ \"$2\" = table ] || exit 0\n"
                  "echo 'table inet veldmark { ip daddr 203.0.113.77 accept; # '\ncat <<'END_OF'\n"
                      + sentence + "\nEND_OF\n");
        // Two of doctor's findings have the settings' words.
        m.write("/home/user/.config/veldmark/veldmark.conf",
                "[General]\ncustomTorPath=/home/user/secret-plans/tor\nbridgeChoice=custom\n"
                "customBridges="
                    + bridge + "\n");
        m.program("/home/user/secret-plans/tor", "#!/bin/sh\necho 'Tor version 0.4.8.9.'\n");
    }

    static void make(Made &made, uid_t user)
    {
        const PlatformProfile profile = made.computer.profile();
        SettingsStore settings(profile);
        ChildProcessRunner processes;
        ReportMaker maker(profile, settings, processes, user);
        made.report = QCoro::waitFor(
            maker.make({stateWithSecrets(),
                        {u"exitCountry"_s, u"customTorPath"_s, u"customBridges"_s, u"bypassApps"_s},
                        {QString::fromUtf8(sentence)}}));
        made.text = made.report.text();
    }

    static QStringList section(const SupportReport &report, const QString &title)
    {
        for (const SupportReport::Section &one : report.sections) {
            if (one.title == title)
                return one.lines;
        }
        return {u"no such section"_s};
    }

private Q_SLOTS:
    void hasNoSecretFromAnyPlace_data()
    {
        QTest::addColumn<uint>("user");
        QTest::newRow("as a user") << uint(TestMachine::alice);
        QTest::newRow("as root") << 0u;
    }

    void hasNoSecretFromAnyPlace()
    {
        QFETCH(uint, user);
        Made made;
        fillWithSecrets(made.computer);
        make(made, user);
        const QString json = QString::fromUtf8(QJsonDocument(made.report.json()).toJson());
        for (const QByteArray &secret : secrets) {
            const QString word = QString::fromUtf8(secret);
            QVERIFY2(!made.text.contains(word, Qt::CaseInsensitive),
                     qPrintable(word + u" in\n"_s + made.text));
            QVERIFY2(!json.contains(word, Qt::CaseInsensitive), secret.constData());
        }
        if (const QString host = QSysInfo::machineHostName(); !KnownSecrets::isOrdinary(host))
            QVERIFY(!made.text.contains(host));
        // Every place is in the report: the sentence's last word is in each.
        for (const auto &[title, times] :
             {std::pair(u"Session"_s, 4), std::pair(u"Notes of the helper"_s, 2),
              std::pair(u"Tor's log"_s, 5), std::pair(u"Rules"_s, user == 0 ? 1 : 0)}) {
            QVERIFY2(section(made.report, title).join(u'\n').count(u" END"_s) == times,
                     qPrintable(title + u" in\n"_s + made.text));
        }
    }

    void saysTheSameOfTheSame()
    {
        Made made;
        fillWithSecrets(made.computer);
        make(made, TestMachine::alice);
        QCOMPARE(
            section(made.report, u"Settings"_s),
            (QStringList{u"exitCountry: nl"_s, u"customTorPath: path-1"_s,
                         u"customBridges: obfs4 bridge-1"_s, u"customBridges: snowflake bridge-2"_s,
                         u"customBridges: 1 not valid"_s, u"bypassApps: 1 of them"_s}));
        const QStringList session = section(made.report, u"Session"_s);
        QVERIFY2(session.contains(u"dnsStatus leak: bridge-1"_s), qPrintable(made.text));
        QVERIFY(session.contains(u"circuits: 1 of them"_s));
        QCOMPARE(session.filter(u"lyrebird"_s).size(), 1);
        QVERIFY(
            session.filter(u"lyrebird"_s).constFirst().startsWith(u"transports lyrebird: home-"_s));
        QCOMPARE(section(made.report, u"Phases, in UTC"_s),
                 QStringList{u"2026-11-23T06:19:54.123Z connecting"_s});
        QVERIFY(
            section(made.report, u"Notes of the helper"_s).constFirst().endsWith(u": strict"_s));
        QCOMPARE(section(made.report, u"Journal of the helper"_s), QStringList{u"20-proxy"_s});
        QCOMPARE(section(made.report, u"Rules"_s), QStringList{u"not readable without root"_s});
        QVERIFY(section(made.report, u"Doctor"_s).size() > 5);
        QVERIFY(made.text.startsWith(u"Veldmark report, "_s));
        QVERIFY(section(made.report, u"Versions"_s).contains(u"Veldmark " VELDMARK_VERSION ""_s));
    }

    void saysWhatItCannotRead()
    {
        Made made;
        const QString journal = made.computer.profile().journalDirectory;
        made.computer.write("/var/lib/veldmark/journal/20-proxy", "x");
        QFile::setPermissions(journal, {});
        const bool isReadable = QFileInfo(journal).isReadable(); // root reads everything
        make(made, TestMachine::alice);
        QFile::setPermissions(journal, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(section(made.report, u"Journal of the helper"_s),
                 QStringList{isReadable ? u"20-proxy"_s : u"not readable without root"_s});
        QCOMPARE(section(made.report, u"Tor's log"_s), QStringList{u"none"_s});
    }

    void isOfBoundedSize()
    {
        Made made;
        QByteArray log;
        for (int i = 0; i < 2000; ++i)
            log += "Nov 23 06:19:54.000 [notice] line " + QByteArray::number(i) + '\n';
        made.computer.write("/var/lib/veldmark/run/notices.log", log + QByteArray(9000, 'x'));
        make(made, TestMachine::alice);
        const QStringList lines = section(made.report, u"Tor's log"_s);
        QCOMPARE(lines.size(), SupportReport::longestSection + 1);
        QCOMPARE(lines.constFirst(), u"(1601 lines before these are left out)"_s);
        QVERIFY(lines[lines.size() - 2].endsWith(u"line 1999"_s));
        QCOMPARE(lines.constLast(), u"(a line of 9000 characters is left out)"_s);
    }
};

VELDMARK_TEST(ReportMakerTest)
#include "ReportMakerTest.moc"
