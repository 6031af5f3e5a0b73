/*
 * Switches, builds and breaks the visible parts of glass, wood and chain covers. A LockChainModel
 * drives two ChainGenerators per chain: Setup clears and regrows their links, and BreakColor has
 * both halves scatter them. Its colours record which chains remain, and the centre piece is shown
 * or hidden from that record.
 */
#include "board/view/cover_models.h"

#include "board/view/game_settings.h"
#include "engine/core/instantiate.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/graphic.h"

namespace zantrix {
namespace {

constexpr float kLinkDrop = 0.025f;
/// The links that lie across the top of the stack; the others hang beside one piece each.
constexpr int kLinksOnTop = 4;
constexpr int kScatterDegrees = 30;
constexpr float kGravity = 9.8f;

// A type of its own, so that chain materials stay apart from other materials of the same colour.
struct ChainMaterials : MaterialCache {};

}  // namespace

void GlassModel::Initialize(int glassCount) {
  // The index is compared before it is raised: a count of 2 with three layers shows layers 0 and
  // 1. Break then returns 0, 1 and at last -1.
  for (int layer = 0; const auto& part : glassParts) part->SetActive(layer++ < glassCount);
}

int GlassModel::Break() {
  const auto part = std::ranges::find_if(glassParts, [](const auto& layer) { return layer->ActiveSelf(); });
  if (part == glassParts.end()) return -1;
  (*part)->SetActive(false);
  return static_cast<int>(part - glassParts.begin());
}

void WoodModel::Break() {
  woodNormal->SetActive(false);
  woodBreak->SetActive(true);
}

void ChainGenerator::Generate(int nodeCount, const SharedMaterial& material) {
  for (int i = 0; i < nodeCount; ++i) {
    Node& link = Instantiate(i % 2 ? *node2Template : *node1Template, &GetNode());
    const Transform place = GetNodePatternTransform(i);
    link.SetLocalPosition(place.position);
    link.SetLocalEuler(place.rotation);
    link.GetInChildren<MeshRenderer>()->SetMaterial(material);
  }
}

ChainGenerator::Transform ChainGenerator::GetNodePatternTransform(int index) const {
  const int last = static_cast<int>(patterns.size()) - 1;
  // Past the last pattern the links reuse its place, each a little lower: with three patterns,
  // index 5 sits 3 * 0.025 = 0.075 below the third. At least one pattern is needed, or `at`
  // throws.
  Transform place = patterns.at(std::min(index, last));
  place.position.y -= kLinkDrop * std::max(index - last, 0);
  return place;
}

void ChainGenerator::Clear() {
  for (Node* link : GetNode().Children()) link->Destroy();
}

Routine ChainGenerator::Scatter() {
  RandomStream& chance = Random::Cosmetic();
  std::vector<std::pair<Ref<Node>, Vec3>> flying;
  for (Node* link : GetNode().Children()) {
    const Quat swerve = AngleAxis(chance.Range(-kScatterDegrees, kScatterDegrees), kUp);
    const Quat climb = AngleAxis(chance.Range(angleMin, angleMax), kForward);
    flying.emplace_back(link, swerve * climb * kRight * chance.Range(forceMin, forceMax));
  }
  for (float elapsed = 0; elapsed < breakDuration; elapsed += Time::Delta()) {
    for (auto& [link, velocity] : flying) {
      link->SetLocalPosition(link->LocalPosition() + velocity * Time::Delta());
      velocity.y -= kGravity * Time::Delta();
    }
    co_await NextFrame();
  }
  Clear();
}

void LockChainModel::Setup(const Colors& chainColors, int stackSize) {
  colors = chainColors;
  for (std::size_t chain = 0; chain < chains.size(); ++chain) {
    for (const auto& half : chains[chain]) {
      // Clearing comes before the colour check, so that a chain absent from the new setup also
      // loses its old links.
      half->Clear();
      if (colors[chain] == HexColor::NONE) continue;
      half->Generate(stackSize + kLinksOnTop,
                     Global<ChainMaterials>().Get(chainMaterial, DisplayColorOf(colors[chain])));
    }
  }
  centerChain->SetActive(HasChain());
}

void LockChainModel::BreakColor(int chain) {
  // The colour is wiped before anything else, so a second call for the same chain ends here, and
  // HasChain below already counts this one as gone.
  if (std::exchange(colors.at(chain), HexColor::NONE) == HexColor::NONE) return;
  for (const auto& half : chains[chain]) half->DoBreak();
  centerChain->SetActive(HasChain());
}

void LockChainColorSetter::SetColor(int chain, HexColor color) { images.at(chain)->SetColor(colorMap.at(color)); }

}  // namespace zantrix
