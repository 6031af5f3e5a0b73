// Feeds arbitrary bytes to all that reads levels from outside: the binary form, the checks, and whatever trusts them.

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "board/data/level_file.h"
#include "board/data/module.h"
#include "board/data/validation.h"
#include "engine/reflect/binary.h"
#include "engine/reflect/types.h"
#include "support/levels.h"

namespace zantrix {
namespace {

using Input = std::span<const std::uint8_t>;

// Parsed once and kept for the whole run, so the reference stays valid and each input is checked
// against the same level.
const Level& Sample() {
  static const auto level = ParseLevel(kEveryKindOfCell, "sample");
  return *level;
}

// Works on a copy, so the sample itself stays unchanged. The first tiles get one saved state of
// each special kind, and plain ones fill the list up to the number of tiles in the map.
Level::Saved SampleInProgress() {
  Level::Saved saved = *Sample().saved;
  saved.spawned = {ParseColors("R2B"), {}, ParseColors("K")};
  saved.requirementSaved = {std::make_shared<CountRequirement::Saved>()};
  saved.tiles = {std::make_shared<RoofTile::Saved>(),  std::make_shared<WoodTile::Saved>(),
                 std::make_shared<GlassTile::Saved>(), std::make_shared<LockChainTile::Saved>(),
                 std::make_shared<ColorTile::Saved>(), std::make_shared<AdTile::Saved>()};
  saved.tiles.resize(Sample().map->Tiles.size(), std::make_shared<Tile::Saved>());
  return saved;
}

void WriteSeed(const std::filesystem::path& file, const Bytes& bytes) {
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

/// Empty for bytes that are refused in the proper way.
std::shared_ptr<Level> ReadLevel(Input bytes) {
  // Only DataError counts as a refusal. Any other exception leaves this function and ends the run
  // as a failure.
  try {
    const auto level = Level::FromServer(FromBinary<Level::Server>(bytes));
    RequirePlayable(*level);
    return level;
  } catch (const DataError&) {
    return nullptr;
  }
}

void TryAsLevel(Input bytes) {
  const auto level = ReadLevel(bytes);
  if (!level) return;
  level->Initialize(false);
  level->map->GetBounds(60);
  // The results here and in the next line are dropped: the calls only have to survive whatever
  // level was accepted.
  if (level->saved) CanRestore(*level, *level->saved);
  const HexColors dealt = level->spawn->Make(0);
  // An accepted level must deal at least one colour, and nothing but colours that a piece may
  // have.
  if (dealt.empty() || !std::ranges::all_of(dealt, IsPieceColor)) std::abort();

  // What was written must be readable and give the same bytes when written again. The input is not
  // part of the comparison, so it may differ from the written form.
  const Bytes written = ToBinary(level->ToServer());
  const auto again = ReadLevel(written);
  if (!again || ToBinary(again->ToServer()) != written) std::abort();
}

void TryAsLevelInProgress(Input bytes) {
  Level::Saved saved;
  try {
    saved = FromBinary<Level::Saved>(bytes);
  } catch (const DataError&) {
    return;
  }
  // The saved state may not fit the sample at all, for example with too few tiles, and that has to
  // be answered without a crash.
  CanRestore(Sample(), saved);
}

}  // namespace
}  // namespace zantrix

/// The last argument is the corpus folder, which is given a sound form of either kind to start from.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  using namespace zantrix;
  // The types have to be registered before anything is written or read, starting with the seeds
  // below.
  RegisterLevelData(Global<Types>());
  const std::filesystem::path corpus = (*argv)[*argc - 1];
  if (std::filesystem::is_directory(corpus)) {
    WriteSeed(corpus / "level", ToBinary(Sample().ToServer()));
    WriteSeed(corpus / "level-in-progress", ToBinary(SampleInProgress()));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  zantrix::TryAsLevel({data, size});
  zantrix::TryAsLevelInProgress({data, size});
  return 0;
}
