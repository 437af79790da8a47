/*
 * Pairs a C release function with std::unique_ptr at compile time, so a cairo object is freed
 * exactly once, even when an exception unwinds its owner.
 */
#pragma once

#include <cairo.h>

#include <memory>

namespace platform {

template <auto release>
struct Releaser {
  template <class T>
  void operator()(T* object) const {
    release(object);
  }
};

/// Owns an object of a C library.
template <class T, auto release>
using Handle = std::unique_ptr<T, Releaser<release>>;

using Surface = Handle<cairo_surface_t, cairo_surface_destroy>;
using Context = Handle<cairo_t, cairo_destroy>;
using Pattern = Handle<cairo_pattern_t, cairo_pattern_destroy>;

}  // namespace platform
