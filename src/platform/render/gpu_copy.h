#pragma once

#include <memory>

namespace brindlemoor::render {

/// Where the backend keeps what it has uploaded for a mesh or a texture. It dies with its owner, and a copy of the
/// owner starts without one.
struct GpuCopy {
  GpuCopy() = default;
  GpuCopy(const GpuCopy&) {}
  GpuCopy& operator=(const GpuCopy&) {
    handle.reset();
    return *this;
  }

  std::shared_ptr<void> handle;
};

}  // namespace brindlemoor::render
