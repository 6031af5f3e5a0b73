#include "board/view/clear_sight.h"

#include <bit>

#include "board/board_entity.h"
#include "board/cells/covered_tiles.h"
#include "board/level_manager.h"
#include "board/tray/bounding_box.h"
#include "board/tray/spawner_entity.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/shape.h"
#include "engine/ui/text.h"
#include "level/power_ups/power_up_manager.h"

namespace zantrix {
namespace {

/// Around a stack's axis, the reach of its pieces and of the solid covers on them.
constexpr float kStackReach = 0.56f;
/// Where a face is sampled: its centre and rings around it, out to near its edge.
constexpr float kFaceRings[] = {0.2f, 0.4f};
constexpr int kRingPoints = 6;
/// Parts of a cell that rise no higher than this above its face are the face itself.
constexpr float kFaceThickness = 0.04f;
/// The count on top of a stack stands a little above its top piece.
constexpr float kLabelRise = 0.08f;

float TopOf(const Mesh& mesh, const Mat4& toWorld) {
  float top = -1e9f;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 local(corner & 1 ? mesh.max.x : mesh.min.x, corner & 2 ? mesh.max.y : mesh.min.y,
                     corner & 4 ? mesh.max.z : mesh.min.z);
    top = std::max(top, (toWorld * Vec4(local, 1)).y);
  }
  return top;
}

/// Whether the line from `point` to the eye passes through a column of radius `kStackReach` and height `height`
/// that stands on `base`.
bool ThroughColumn(Vec3 point, Vec3 towardsEye, Vec3 base, float height) {
  const Vec2 from(point.x - base.x, point.z - base.z);
  const Vec2 along(towardsEye.x, towardsEye.z);
  const float a = glm::dot(along, along);
  const float b = 2 * glm::dot(from, along);
  const float c = glm::dot(from, from) - kStackReach * kStackReach;
  const float discriminant = b * b - 4 * a * c;
  if (a <= 0 || discriminant < 0) return false;
  const float enter = (-b - std::sqrt(discriminant)) / (2 * a);
  const float leave = (-b + std::sqrt(discriminant)) / (2 * a);
  if (leave <= 0) return false;
  // The line climbs towards the eye, so it is lowest where it enters.
  return point.y + std::max(enter, 0.0f) * towardsEye.y < base.y + height;
}

/// Where a cell's marks lie: around which point on the ground, how far from it, and how low the lowest.
struct Spread {
  Vec2 middle;
  float reach = 0;
  float low = 0;

  explicit Spread(const std::vector<Vec3>& marks) : middle(marks[0].x, marks[0].z), low(marks[0].y) {
    for (const Vec3& mark : marks) {
      reach = std::max(reach, glm::distance(middle, Vec2(mark.x, mark.z)));
      low = std::min(low, mark.y);
    }
  }
};

/// The marks of another cell that a cell's column stands in front of, one bit each.
std::uint64_t Hides(const TileEntity& front, float height, const std::vector<Vec3>& marks, const Spread& spread,
                    Vec3 towardsEye) {
  std::uint64_t hidden = 0;
  if (height <= kFaceThickness) return hidden;
  const Vec3 base = front.GetNode().Position();
  // Most columns stand to the side of the marks, behind them or too far in front for their height: none of those can
  // hide one, and a look at the middle tells so without a look at each mark.
  const Vec2 ground(towardsEye.x, towardsEye.z);
  const float run = glm::length(ground);
  if (run <= 0 || towardsEye.y <= 0) return hidden;
  const Vec2 way = ground / run;
  const Vec2 offset = Vec2(base.x, base.z) - spread.middle;
  const float margin = kStackReach + spread.reach;
  const float ahead = glm::dot(offset, way);
  const float climb = base.y + height - spread.low;
  if (std::abs(offset.x * way.y - offset.y * way.x) > margin || ahead < -margin ||
      ahead > climb / towardsEye.y * run + margin)
    return hidden;
  for (std::size_t mark = 0; mark < marks.size() && mark < 64; ++mark) {
    if (ThroughColumn(marks[mark], towardsEye, base, height)) hidden |= std::uint64_t{1} << mark;
  }
  return hidden;
}

}  // namespace

ClearSight::Standing ClearSight::Measure(const TileEntity& cell) {
  const float face = cell.GetNode().Position().y;
  Standing standing{.top =
                        cell.Empty() ? face : cell.TopStackPosition().y + BoardHelper::kPieceHeight / 2 + kLabelRise};
  const Ref<Node> chains = cell.GetNode().Find("Chains");
  standing.padlock = chains ? chains->Find("Padlock") : nullptr;
  for (const auto& renderer : cell.GetNode().GetAllInChildren<MeshRenderer>()) {
    const Mesh* mesh = renderer->GetMesh().Get();
    const float top = mesh ? TopOf(*mesh, renderer->GetNode().WorldMatrix()) : face;
    if (top <= face + kFaceThickness) continue;
    standing.covers.push_back(renderer);
    standing.top = std::max(standing.top, top);
  }
  // A sign on the stack, such as a chain's padlock, lies a little above what it stands on.
  for (const auto& graphic : cell.GetNode().GetAllInChildren<Graphic>())
    standing.top = std::max(standing.top, graphic->GetNode().Position().y);
  if (const Ref<Text> count = cell.CountText()) standing.disc = count->GetNode().Get<Shape>();
  standing.top -= face;
  return standing;
}

std::vector<Vec3> ClearSight::Marks(const TileEntity& cell) {
  const Node& face = cell.GetNode();
  std::vector<Vec3> marks;
  if (const auto* lockable = dynamic_cast<const ILockableTile*>(&cell)) {
    if (lockable->IsOpen()) return marks;
    const Ref<Node> sign = face.Find("Lock");
    if (!sign) return marks;
    for (const auto& graphic : sign->GetAllInChildren<Graphic>()) {
      const Node& part = graphic->GetNode();
      marks.push_back(part.ToWorld(Vec3(part.LocalRect().Center(), 0)));
    }
    return marks;
  }
  const auto* objective = dynamic_cast<const IObjective*>(&cell);
  if (!cell.Available() && !(objective && objective->Alive() && cell.Empty())) return marks;
  marks.push_back(face.Position());
  for (const float ring : kFaceRings) {
    for (int i = 0; i < kRingPoints; ++i)
      marks.push_back(face.ToWorld(AngleAxis(360.0f * i / kRingPoints, kUp) * (kRight * ring)));
  }
  return marks;
}

std::size_t ClearSight::MayHide(const TileEntity& cell, std::size_t marks) {
  // A sign must be read whole; a free cell is told from the most of its face.
  return dynamic_cast<const ILockableTile*>(&cell) ? 0 : (marks - 1) / 2;
}

/// A stack carried from the tray, or on its way back there, or a power-up that waits for the stack that it acts on.
bool ClearSight::Aiming() {
  const Ref<LevelManager> level = LevelManager::Instance();
  if (!level) return false;
  if (const Ref<SpawnerEntity> tray = level->GetSpawnerEntity()) {
    for (const auto& slot : tray->BoundingBoxes()) {
      if (slot && !slot->Empty() && slot->GetNode().LocalPosition() != slot->OriginLocalPosition()) return true;
    }
  }
  const Ref<PowerUpManager> powerUps = PowerUpManager::Instance();
  return powerUps && powerUps->Current();
}

ClearSight::View ClearSight::Seen() const {
  View view{.camera = camera->GetNode().WorldMatrix(), .board = board->GetNode().WorldMatrix()};
  const auto& cells = board->TileEntities();
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const Kind& kind = kinds[i];
    const std::int64_t pieces = std::ssize(cells[i]->HexEntities());
    const std::int64_t layers = kind.covered ? kind.covered->Layers() : 0;
    view.cells.push_back((pieces << 16 | layers << 4) + cells[i]->Available() * 4 +
                         (kind.lockable && kind.lockable->IsOpen()) * 2 + (kind.objective && kind.objective->Alive()));
  }
  return view;
}

void ClearSight::LookUp(const View& view) {
  const Vec3 towardsEye = camera->GetNode().Rotation() * -kForward;
  const auto& cells = board->TileEntities();
  // What stands on a cell changes only with what it holds, and measuring it is most of the cost of a look-up.
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (measured[i] == view.cells[i]) continue;
    standing[i] = Measure(*cells[i]);
    measured[i] = view.cells[i];
  }
  for (std::size_t behind = 0; behind < cells.size(); ++behind) {
    const std::vector<Vec3> marks = Marks(*cells[behind]);
    if (marks.empty()) continue;
    const std::size_t allowed = MayHide(*cells[behind], marks.size());
    const Spread spread(marks);
    // What each solid stack hides of this cell. As few as will do are faded, those that hide the most first; those
    // already faded stay so until the player is done aiming, so that none flickers as the board changes.
    std::vector<std::pair<std::size_t, std::uint64_t>> hiders;
    for (std::size_t front = 0; front < cells.size(); ++front) {
      if (front == behind || inTheWay[front]) continue;
      if (const std::uint64_t hidden = Hides(*cells[front], standing[front].top, marks, spread, towardsEye))
        hiders.emplace_back(front, hidden);
    }
    const auto stillHidden = [&] {
      std::uint64_t all = 0;
      for (const auto& [front, hidden] : hiders) all |= hidden;
      return static_cast<std::size_t>(std::popcount(all));
    };
    while (stillHidden() > allowed) {
      const auto most =
          std::ranges::max_element(hiders, {}, [](const auto& hider) { return std::popcount(hider.second); });
      inTheWay[most->first] = true;
      hiders.erase(most);
    }
  }
}

void ClearSight::OnLateUpdate() {
  const Ref<BoardEntity> current = LevelManager::CurrentBoard();
  if (current != board) {
    board = current;
    alphas.assign(board ? board->TileEntities().size() : 0, 1.0f);
    inTheWay.assign(alphas.size(), false);
    standing.assign(alphas.size(), {});
    measured.assign(alphas.size(), -1);
    kinds.clear();
    if (board) {
      for (const auto& cell : board->TileEntities()) {
        kinds.push_back({.lockable = dynamic_cast<const ILockableTile*>(cell.Get()),
                         .covered = dynamic_cast<const CoveredTileEntity*>(cell.Get()),
                         .objective = dynamic_cast<const IObjective*>(cell.Get())});
      }
    }
    looked.reset();
  }
  fading.clear();
  if (board && camera) {
    if (Aiming()) {
      View view = Seen();
      // While stacks pour and clear, the board changes on most frames: what is faded holds until it stands again.
      const bool settling = looked && LevelManager::Instance()->IsLock();
      if (view != looked && !settling) {
        LookUp(view);
        looked = std::move(view);
      }
    } else if (looked) {
      looked.reset();
      inTheWay.assign(alphas.size(), false);
    }
    const float step = Time::Delta() / kFadeSeconds;
    const auto& cells = board->TileEntities();
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (!inTheWay[i] && alphas[i] >= 1) continue;
      const float target = inTheWay[i] ? kSeeThrough : 1.0f;
      alphas[i] = alphas[i] < target ? std::min(target, alphas[i] + step) : std::max(target, alphas[i] - step);
      Fade(i, alphas[i]);
    }
  }
  if (!faded.empty() || !fading.empty()) RestoreTheRest();
}

void ClearSight::Fade(std::size_t index, float alpha) {
  TileEntity& cell = *board->TileEntities()[index];
  // Eased, so that the stack settles into its fade and out of it.
  const float eased = kSeeThrough + (1 - kSeeThrough) * glm::smoothstep(kSeeThrough, 1.0f, alpha);
  const auto fade = [&](MeshRenderer& renderer) {
    renderer.SetColor(renderer.GetColor().WithAlpha(eased));
    if (eased < 1) fading.emplace_back(&renderer);
  };
  for (const auto& piece : cell.HexEntities()) {
    if (const auto renderer = piece->GetNode().Get<MeshRenderer>()) fade(*renderer);
  }
  for (const auto& cover : standing[index].covers) {
    if (cover) fade(*cover);
  }
  // The count's digits fade a little, to be read still; its disc and a chain's padlock go with the stack, as they would
  // hide as much of what lies behind.
  const float digits = 1 - (1 - eased) * (1 - kSignsShow) / (1 - kSeeThrough);
  const auto groupOf = [eased](Node& node) {
    Ref<CanvasGroup> group = node.Get<CanvasGroup>();
    if (!group && eased < 1) group = node.Add<CanvasGroup>();
    return group;
  };
  if (const Ref<CanvasGroup> group = groupOf(cell.GetNode())) group->SetAlpha(digits);
  if (const Ref<Shape>& disc = standing[index].disc) disc->SetAlpha(eased / digits);
  if (const Ref<Node>& padlock = standing[index].padlock) {
    if (const Ref<CanvasGroup> group = groupOf(*padlock)) group->SetAlpha(eased / digits);
  }
}

/// A piece that has left a faded stack, for another cell, the tray or the pool, is whole again.
void ClearSight::RestoreTheRest() {
  const auto byAddress = [](const Ref<MeshRenderer>& renderer) { return renderer.Get(); };
  std::ranges::sort(fading, {}, byAddress);
  for (const auto& renderer : faded) {
    if (renderer && !std::ranges::binary_search(fading, renderer.Get(), {}, byAddress))
      renderer->SetColor(renderer->GetColor().WithAlpha(1));
  }
  std::swap(faded, fading);
}

}  // namespace zantrix
