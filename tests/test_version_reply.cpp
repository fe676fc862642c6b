/*
 * Checks two helpers against data-driven rows. cut_version_reply cuts the first line of a version
 * reply into a head and an optional version. report_name_from_version turns a version text into a
 * name that is usable as a file name. Each _data function adds rows that QTest feeds one by one
 * into its partner test through QFETCH.
 */
#include "console/version_reply.h"

#include <QtTest/QtTest>

class TestVersionReply : public QObject {
    Q_OBJECT
private slots:
    void cuts_the_first_line_data();
    void cuts_the_first_line();
    void makes_a_safe_report_name_data();
    void makes_a_safe_report_name();
};

// Rows fix the cutting rules. Only the text up to the first line break counts. That line is
// trimmed first. The version starts right after the first colon and keeps its leading blank. It
// stops at the next colon.
void TestVersionReply::cuts_the_first_line_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("head");
    QTest::addColumn<bool>("has_version");
    QTest::addColumn<QString>("version");
    QTest::newRow("version") << "Firmware version: KV-1.2.3"
                             << "Firmware version" << true << " KV-1.2.3";
    // A second colon ends the version: "1.2:build 7" yields " 1.2" and drops the rest.
    QTest::newRow("a further colon cuts the version") << "Firmware version: 1.2:build 7"
                                                      << "Firmware version" << true << " 1.2";
    QTest::newRow("only the first line") << "Build: 7\r\nFirmware version: X"
                                         << "Build" << true << " 7";
    QTest::newRow("line trimmed first") << " \tFirmware version: X \r\nmore"
                                        << "Firmware version" << true << " X";
    // A colon with nothing after it still counts as a version, an empty one, unlike the "no colon"
    // row below.
    QTest::newRow("nothing after the colon") << "Firmware version:"
                                             << "Firmware version" << true << "";
    QTest::newRow("no colon") << "Firmware version"
                              << "Firmware version" << false << "";
    QTest::newRow("begins with a colon") << ":KV"
                                         << "" << true << "KV";
    QTest::newRow("nothing read") << ""
                                  << "" << false << "";
}

void TestVersionReply::cuts_the_first_line()
{
    QFETCH(QString, text);
    QFETCH(QString, head);
    QFETCH(bool, has_version);
    QFETCH(QString, version);
    const VersionReply reply = cut_version_reply(text);
    QCOMPARE(reply.head, head);
    // value_or gives "" for both an absent and an empty version, so only this has_value check
    // tells "Firmware version:" apart from "Firmware version".
    QCOMPARE(reply.version.has_value(), has_version);
    QCOMPARE(reply.version.value_or(QString()), version);
}

// Expected names are trimmed. Path separators and control characters become underscores. An empty,
// "." or ".." result falls back to "default".
void TestVersionReply::makes_a_safe_report_name_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain, trimmed") << " KV-1.2.3 "
                                    << "KV-1.2.3";
    QTest::newRow("inner blanks kept") << "KV 1.2"
                                       << "KV 1.2";
    // Each slash and backslash becomes one underscore while the dots stay, so "../..\\etc/x"
    // becomes ".._.._etc_x" and names no other folder.
    QTest::newRow("path separators") << "../..\\etc/x"
                                     << ".._.._etc_x";
    // Escape, tab and DEL each become one underscore, while the printable "[1m" is kept as it is.
    QTest::newRow("control characters") << "KV\x1b[1m\t2\x7f"
                                        << "KV_[1m_2_";
    QTest::newRow("empty") << " "
                           << "default";
    QTest::newRow("dot") << "."
                         << "default";
    // Trimming comes before the check, so " .. " is seen as ".." and gives "default". "..." is not
    // special and stays.
    QTest::newRow("dot dot") << " .. "
                             << "default";
    QTest::newRow("three dots stay") << "..."
                                     << "...";
}

void TestVersionReply::makes_a_safe_report_name()
{
    QFETCH(QString, version);
    QFETCH(QString, name);
    QCOMPARE(report_name_from_version(version), name);
}

QTEST_APPLESS_MAIN(TestVersionReply)
#include "test_version_reply.moc"
