// solvenna: the application in a window.
#include "app/Application.h"
#include "entityengine/modules/Config.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Value.h"
#include "platform/desktop/DesktopRuntime.h"

#include <fstream>
#include <iostream>
#include <sstream>

using namespace solvenna;

namespace {

// What the command line fills in. An empty `configFile`, `size` or `link` means that it was not
// given, and `run` then keeps the default.
struct Arguments {
    std::string configFile;
    std::string storageFolder;
    std::string size;
    std::string link;
    bool verbose = false;
};

lobby::Brand readBrand(const std::string& configFile) {
    if (configFile.empty())
        return lobby::Brand::builtIn();

    std::ostringstream text;
    // Inserting from a file that is empty or did not open adds no characters, which makes `text`
    // fail, so one test covers both cases.
    if (!(text << std::ifstream(configFile, std::ios::binary).rdbuf()))
        throw Error(configFile + ": it is empty or cannot be read");
    try {
        lobby::Brand brand = lobby::Brand::builtIn(text.str());
        // Without its texts the lobby cannot even show an alert.
        if (!entityengine::Config::itemsOf(Xml::parse(brand.configuration)).has("localStatic"))
            throw Error("it has no item \"localStatic\"");
        return brand;
    } catch (const Error& error) {
        // Every Error from the block above, the missing item included, gets the file's name in
        // front.
        throw Error(configFile + ": " + error.what());
    }
}

void run(const Arguments& arguments) {
    // The brand is read before the runtime is made, so a bad configuration file ends the program
    // before the runtime starts.
    const lobby::Brand brand = readBrand(arguments.configFile);
    DesktopOptions options{.applicationFolder = SOLVENNA_CONTENT_DIR "/app",
                           .storageFolder = arguments.storageFolder,
                           .applicationVersion = SOLVENNA_VERSION,
                           .verbose = arguments.verbose};
    if (!arguments.size.empty())
        options.size = StageSize::parse(arguments.size);
    if (!arguments.link.empty())
        options.launchArguments = {arguments.link};

    // The application puts the lobby on the stage of the existing runtime, so the runtime has to
    // come first. Locals are destroyed in reverse order, so it also outlives the application.
    DesktopRuntime desktop(options);
    const app::Application application(brand);
    desktop.run();
}

} // namespace

int main(int argc, char** argv) {
    try {
        Arguments arguments;
        CommandLine command("Solvenna, a social-casino slot application.", "solvenna", SOLVENNA_VERSION);
        command.option("--config", arguments.configFile, "Replaces the embedded configuration", "FILE")
            .option("--storage", arguments.storageFolder, "Holds the settings and the downloaded content", "DIR")
            .option("--size", arguments.size, "The window's size, such as 1280x720", "WxH")
            .flag("--verbose", arguments.verbose, "Also logs each file loaded and each part of the lobby taken down")
            .option("LINK", arguments.link, "The link that the application is opened with, such as a coupon's");
        // An exit code from the parser ends the program here, before anything is started; without
        // one the start goes on.
        if (const auto exitCode = command.parse(argc, argv))
            return *exitCode;
        run(arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Exceptions from parsing, from the start and from the running loop all end up here as one
        // line and a failing exit code.
        std::cerr << "solvenna: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
