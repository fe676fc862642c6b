#include "console/platform.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtTest/QtTest>

class TestPlatform : public QObject {
    Q_OBJECT
private slots:
    void trace_text_data();
    void trace_text();
#ifndef Q_OS_WIN
    void desktop_folder_data();
    void desktop_folder();
#endif
};

void TestPlatform::trace_text_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("traced");
    QTest::newRow("plain text stays") << "FC_V: 48.2 V | Tank-P: 300 Bar °C"
                                      << "FC_V: 48.2 V | Tank-P: 300 Bar °C";
    QTest::newRow("screen clear and line ends")
        << QStringLiteral("\x1b[2Jmenu\r\nnext") << QStringLiteral("\\x1b[2Jmenu\\x0d\\x0anext");
    QTest::newRow("tab, NUL and DEL")
        << QString::fromUtf8("a\tb\0c\x7f", 6) << QStringLiteral("a\\x09b\\x00c\\x7f");
    QTest::newRow("C1 control") << QString(QChar(0x9b)) + "31m" << QStringLiteral("\\x9b31m");
}

void TestPlatform::trace_text()
{
    QFETCH(QString, text);
    QFETCH(QString, traced);
    QCOMPARE(escape_control_characters(text), traced);
}

#ifndef Q_OS_WIN
void TestPlatform::desktop_folder_data()
{
    QTest::addColumn<QString>("user_dirs");
    QTest::addColumn<QString>("expected");
    QTest::newRow("default") << QString() << "Desktop/";
    QTest::newRow("named by the session") << "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n"
                                          << "Schreibtisch/";
}

void TestPlatform::desktop_folder()
{
    QFETCH(QString, user_dirs);
    QFETCH(QString, expected);
    QTemporaryDir home;
    const QByteArray old_home = qgetenv("HOME");
    const QByteArray old_config = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + "/config"));
    if (!user_dirs.isEmpty()) {
        QVERIFY(QDir(home.path()).mkpath("config"));
        QFile file(home.path() + "/config/user-dirs.dirs");
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(user_dirs.toUtf8());
    }

    const QString folder = find_desktop_folder(QStringLiteral("operator"));
    qputenv("HOME", old_home);
    qputenv("XDG_CONFIG_HOME", old_config);

    QCOMPARE(folder, home.path() + "/" + expected);
    QVERIFY(QFileInfo(folder).isDir());
}
#endif

QTEST_GUILESS_MAIN(TestPlatform)
#include "test_platform.moc"
