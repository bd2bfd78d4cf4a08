// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/form1.h"
#include "platform/install_layout.h"
#include "shell/main_window.h"
#include "shell/startup_bench.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QStandardPaths>

#include <unistd.h>

namespace {

void setIfUnset(const char* name, const char* value) {
    if (qEnvironmentVariableIsEmpty(name)) qputenv(name, value);
}

// The pages are text, tables and a few small pictures: drawing them on the processor is quick,
// and it spares the program a graphics-driver start (on a machine without a graphics card,
// loading the software OpenGL driver alone took longer than showing the login dialog) and the
// driver's memory in every process. Whoever wants OpenGL back sets these variables themselves.
void drawWithoutOpenGL() {
    setIfUnset("QT_XCB_GL_INTEGRATION", "none");
    setIfUnset("QT_QUICK_BACKEND", "software");
    // Without OpenGL there is no context to share; with it, the web engine needs one shared.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts, qgetenv("QT_XCB_GL_INTEGRATION") != "none");
}

}  // namespace

int main(int argc, char** argv) {
    // The web engine's sandbox cannot run as root; a family machine never runs us as root, a
    // build box often does.
    if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    drawWithoutOpenGL();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallyfern"));

    QCommandLineParser parser;
    parser.addHelpOption();
    QCommandLineOption folderOption(QStringLiteral("folder"),
                                    QStringLiteral("Program folder with help.htm and content."), QStringLiteral("path"),
                                    QCoreApplication::applicationDirPath());
    parser.addOption(folderOption);
    QCommandLineOption serverOption(
        QStringLiteral("score-server"),
        QStringLiteral("Address of the score server, e.g. http://host:port (overrides the setting)."),
        QStringLiteral("url"));
    parser.addOption(serverOption);
    parser.process(app);

    // Without --folder: the executable's folder, or the installed layout (shared content, the
    // user's data folder for records and the password file).
    const tf::FolderLayout layout =
        parser.isSet(folderOption)
            ? tf::FolderLayout{QDir(parser.value(folderOption)).absolutePath(), {}}
            : tf::programFolderFor(QCoreApplication::applicationDirPath(),
                                   QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    tf::shell::MainWindow window(layout.root, layout.userRoot);
    window.form().scoreServerAddress = parser.value(serverOption);
    tf::shell::StartupBench::createIfAsked(window);  // only for bench/startup/run_startup_bench.sh
    window.form().Form_Load();  // the login dialog comes first
    window.show();
    return app.exec();
}
