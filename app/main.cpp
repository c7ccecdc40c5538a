/*
 * Sets up the heap, reads the command line, then hands the options to the history writer, the
 * random explorer or the ordinary run.
 */
#include "app/explore.h"
#include "app/explore_history.h"
#include "app/options.h"
#include "app/runner.h"
#include "engine/core/heap.h"

int main(int argc, char** argv) {
    engine::heap::keepLargeBlocksApart();
    ondrel::Options options;
    if (auto code = ondrel::parseOptions(argc, argv, options)) return *code;
    if (!options.makeHistory.empty()) return ondrel::makeHistory(options);
    return options.explore > 0 ? ondrel::explore(options) : ondrel::run(options);
}
