#include "tools/tuko-map/text_input.h"

#include "files/whole_file.h"
#include "tools/tuko-map/tool_error.h"

namespace tuko::map_tool {

std::string Read_text_input(const std::string& path, std::size_t limit) {
    files::Whole_file_options options;
    options.limit = limit;
    options.pipes = true;
    try {
        return files::Read_whole_file(path, options);
    } catch (const files::Whole_file_error& e) {
        if (e.cause != files::Whole_file_error::Too_long) throw Tool_error(e.what());
        throw Tool_error(std::string(e.what()) + " of text, the most import reads from one file");
    }
}

}  // namespace tuko::map_tool
