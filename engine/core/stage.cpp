#include "engine/core/stage.h"

namespace engine {

namespace {
uint64_t g_lastStage = 0;  // one thread
}

uint64_t Stage::fresh() { return ++g_lastStage; }

}  // namespace engine
