// tuko-edit [FILE...]: the level editor. Each map file opens in a window of
// its own (a name not yet on disk is a new file to be saved there); without
// one, a window with a new file of one empty level. Its texts follow the
// system's language.
#include <pthread.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>

#include "editor/editor_window.h"
#include "editor/languages.h"

namespace {

// The texts of --help.
struct Words {
    Q_DECLARE_TR_FUNCTIONS(tuko::editor::Command_line)
};

void Name_the_program(QCoreApplication& application) {
    // The settings (recent files) live in the editor's own file, tuko/tuko-edit.conf.
    application.setOrganizationName("tuko");
    application.setApplicationName("tuko-edit");
    application.setApplicationVersion(TUKO_VERSION);
}

// The files named on the command line. --help and --version are answered
// here and end the program, before anything needs a display.
QStringList Files_to_open(int argc, char** argv) {
    QCoreApplication terminal(argc, argv);
    Name_the_program(terminal);
    tuko::editor::Install_translations(terminal);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Words::tr("Draws levels for the Tuko box-pushing game and says at every edit whether "
                  "each level can be solved."));
    parser.addHelpOption();
    parser.addVersionOption();
    // Named in the list of arguments as in the usage line above it.
    parser.addPositionalArgument(Words::tr("FILE"),
                                 Words::tr("Map files to open, each in a window of its own. "
                                           "A name not on disk is a new file saved there."),
                                 Words::tr("[FILE...]"));
    parser.process(terminal);
    return parser.positionalArguments();
}

// The editor's own icon, at every size it is drawn at.
QIcon Editor_icon() {
    QIcon icon;
    const QDir sizes(":/editor/icons");
    for (const QString& file : sizes.entryList(QDir::Files)) icon.addFile(sizes.filePath(file));
    return icon;
}

// The threads started from here on, the editor's searches and Qt's own,
// with 512 KiB of stack each rather than the system's usual 8 MiB, which
// they never need. Under an address-space limit (ulimit -v) that reservation
// alone left no room for Qt's bus thread, on which the window then waited
// for good.
void Use_small_thread_stacks() {
    constexpr std::size_t Stack_bytes = 512 * 1024;
    pthread_attr_t attributes;
    if (pthread_getattr_default_np(&attributes) != 0) return;
    if (pthread_attr_setstacksize(&attributes, Stack_bytes) == 0)
        pthread_setattr_default_np(&attributes);
    pthread_attr_destroy(&attributes);
}

}  // namespace

int main(int argc, char** argv) {
    Use_small_thread_stacks();
    const QStringList files = Files_to_open(argc, argv);
    QApplication application(argc, argv);
    Name_the_program(application);
    QApplication::setWindowIcon(Editor_icon());
    tuko::editor::Install_translations(application);

    for (const QString& file : files.isEmpty() ? QStringList{QString()} : files) {
        // A file named twice, or under two names, opens once.
        if (!file.isEmpty() && tuko::editor::Editor_window::Showing(file)) continue;
        auto* window = new tuko::editor::Editor_window;
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Shown first: a file that cannot be opened is said so over its window.
        window->show();
        if (!file.isEmpty()) window->Start_with(file);
    }
    return application.exec();
}
