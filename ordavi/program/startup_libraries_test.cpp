#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <gtest/gtest.h>

// The start-up loads only what the main window needs: the network and archive libraries (and
// what they pull in) come with the update module, at the first update action.
TEST(StartupLibraries, LeaveTheUpdateLibrariesToTheUpdateModule)
{
    const QString program = QStringLiteral(ORDAVI_BUILT_PROGRAM_DIR "/ordavi");
    ASSERT_TRUE(QFileInfo(program).isExecutable()) << program.toStdString();
    // The dynamic loader lists what the program loads at its start, and runs nothing of it.
    QProcess loader;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LD_TRACE_LOADED_OBJECTS"), QStringLiteral("1"));
    loader.setProcessEnvironment(environment);
    loader.start(program, {});
    ASSERT_TRUE(loader.waitForFinished(30000));
    const QString loaded = QString::fromLocal8Bit(loader.readAllStandardOutput());
    ASSERT_TRUE(loaded.contains(QStringLiteral("libQt6Widgets.so"))) << loaded.toStdString();
    for (const char* library : {"libQt6Network.so", "libzip.so", "libgssapi_krb5.so", "libproxy.so"})
        EXPECT_FALSE(loaded.contains(QLatin1String(library))) << library;
}
