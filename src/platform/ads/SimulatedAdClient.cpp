#include "platform/ads/SimulatedAdClient.h"

namespace platform {

namespace {
std::size_t index(AdKind kind) {
    return static_cast<std::size_t>(kind);
}
}  // namespace

bool SimulatedAdClient::isLoaded(AdKind kind) const {
    return loaded[index(kind)];
}

void SimulatedAdClient::show(AdKind kind) {
    ++shows_[index(kind)];
}

int SimulatedAdClient::shows(AdKind kind) const {
    return shows_[index(kind)];
}

void SimulatedAdClient::setLoaded(AdKind kind, bool isLoaded) {
    loaded[index(kind)] = isLoaded;
}

}  // namespace platform
