#pragma once

#include <string>

#include "toolkit/package/Definitions.h"

namespace toolkit {

/// Reads a package in the expanded form that the build writes. Throws engine::DataError, naming
/// `file` and the place. The result lives as long as the program.
const PackageDef& readPackage(const std::string& text, const std::string& file);

}  // namespace toolkit
