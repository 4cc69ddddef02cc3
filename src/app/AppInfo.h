#pragma once

namespace app {

const char* versionLine();

}  // namespace app
