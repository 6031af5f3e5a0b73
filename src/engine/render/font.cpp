#include "engine/render/font.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/global.h"
#include "engine/render/distance_field.h"
#include "platform/typeface.h"

namespace engine {
namespace {

using platform::Typeface;

constexpr std::string_view kPrimaryFile = "Dosis-ExtraBold.otf";
constexpr std::string_view kFallbackFile = "DejaVuSans-Bold.ttf";

constexpr float kTexelsPerEm = 64;
/// How far a field reaches, in ems. Outlines need the room outside; inside, smoothing small text is all it takes.
constexpr float kReachOutside = 13 / kTexelsPerEm;
constexpr float kReachInside = 3 / kTexelsPerEm;

void AddToAtlas(Font::Glyph& glyph) {
  std::vector<platform::Segment> outline = glyph.face->Outline(glyph.index);
  glyph.blank = outline.empty();
  if (glyph.blank) return;
  for (platform::Segment& segment : outline) segment = {segment.from * kTexelsPerEm, segment.to * kTexelsPerEm};
  const DistanceField field = MakeDistanceField(outline, kReachOutside * kTexelsPerEm, kReachInside * kTexelsPerEm);
  glyph.field = {field.bounds.min / kTexelsPerEm, field.bounds.max / kTexelsPerEm};
  glyph.entry = Global<Atlas>().Add(field.bitmap);
}

}  // namespace

Font::Font() : primary(Typeface::FindInstalled(kPrimaryFile)), fallback(Typeface::FindInstalled(kFallbackFile)) {
  if (!primary) primary = std::move(fallback);
  if (!primary) throw std::runtime_error("no font to draw with: install fonts-dosis and fonts-dejavu-core");
  for (const platform::Segment& segment : primary->Outline(primary->GlyphOf('H'))) {
    capHeight = std::max(capHeight, segment.to.y);
  }
}

Font::~Font() = default;

const platform::Typeface& Font::FaceFor(char32_t character) {
  const auto known = faces.find(character);
  if (known != faces.end()) return *known->second;
  const Typeface* face = FindFaceFor(character);
  faces.emplace(character, face);
  return *face;
}

const Typeface* Font::FindFaceFor(char32_t character) {
  if (primary->Has(character)) return primary.get();
  if (fallback && fallback->Has(character)) return fallback.get();
  for (const std::unique_ptr<Typeface>& face : found) {
    if (face->Has(character)) return face.get();
  }
  std::unique_ptr<Typeface> covering = Typeface::FindCovering(character);
  if (!covering) return primary.get();
  // A font that the system names for this character may be one that is open already.
  for (const std::unique_ptr<Typeface>& face : found) {
    if (face->Path() == covering->Path() && face->Index() == covering->Index()) return face.get();
  }
  return found.emplace_back(std::move(covering)).get();
}

Font::Glyph& Font::Find(const Typeface& face, unsigned index) {
  Glyph& glyph = glyphs[&face][index];
  if (!glyph.face) glyph = {&face, index};
  return glyph;
}

void Font::Draw(DrawList& list, Glyph& glyph, Vec2 pen, const Brush& brush) {
  if (!glyph.blank && !glyph.entry.Valid()) AddToAtlas(glyph);
  if (glyph.blank) return;

  // The edge fades over one pixel, or over what room the field has when the text is tiny.
  const float spread = std::min(brush.spread / brush.size, kWidestOutline);
  const float pixel = 1 / (list.PixelsPerUnit() * brush.size);
  const float fade = std::min({pixel, 2 * (kReachOutside - spread), 2 * (kReachInside + spread)});
  const DrawList::Ramp ramp{(kReachOutside + kReachInside) / fade, (spread - kReachOutside) / fade + 0.5f};

  // Only as much of the field as the ink reaches is worth filling.
  const float unused = std::max(kReachOutside - spread - fade, 0.0f);
  const Vec2 margin = unused / glyph.field.Size();
  const Rect quad{pen + (glyph.field.min + unused) * brush.size, pen + (glyph.field.max - unused) * brush.size};
  list.AddRect(glyph.entry.region, quad, {margin, 1.0f - margin}, brush.color, ramp);
}

}  // namespace engine
