#include <QApplication>
#include <gtest/gtest.h>

namespace {

QtMessageHandler qtHandler = nullptr;

// The headless platform says for every window that it cannot do what only a window manager does
// (size hints, raising); a failing test's output would drown in those lines.
void dropHeadlessPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtWarningMsg && text.startsWith(QLatin1String("This plugin does not support")))
        return;
    qtHandler(type, context, text);
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// Leaks are not looked for, as in the test command: Qt keeps some of its allocations to the end
// of the program. ASAN_OPTIONS still overrides this.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
#endif

// Every test program runs with an application object, headless unless a display is asked for,
// and reads the data files of its own build unless ORDAVI_PROGRAM_DIR names another folder.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("ORDAVI_PROGRAM_DIR"))
        qputenv("ORDAVI_PROGRAM_DIR", ORDAVI_BUILT_PROGRAM_DIR);
    qtHandler = qInstallMessageHandler(dropHeadlessPlatformNotes);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
