#pragma once

#include "tools/assets/Files.hpp"
#include "tools/assets/art/Picture.hpp"

namespace hv::pipeline {

class Cache;

/// Rasterises and packs `pictures`. Gives the pages "`name`-N.png" and one ".sprite" file for each name.
FileSet BuildAtlas(const std::string& name, std::vector<Picture> pictures, const Cache& cache);

/// A PNG that shows each picture over its name, `cell` pixels wide at most.
std::string ContactSheet(const std::vector<Picture>& pictures, int cell, const Cache& cache);

}  // namespace hv::pipeline
