#include "platform/backend/gl/GlRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace platform {

namespace {

static_assert(sizeof(BoxInstance) == 80, "instances are uploaded as they lie in the draw list");

// A box face is flat, so lighting and fog per vertex are exact and leave the fragments a single mix.
const char* kBoxVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 iModel;
layout(location = 6) in vec4 iColor;
uniform mat4 uViewProj;
uniform vec3 uLightDir;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform int uFogOn;
uniform vec2 uFogRange;
out vec4 vColor;
out float vFog;
void main() {
    vec4 world = iModel * vec4(aPosition, 1.0);
    // For a rotated and scaled box, the normal transform R*S^-1 is the model's upper 3x3 applied to
    // the normal divided by the squared scale of each axis.
    vec3 scale2 = vec3(dot(iModel[0].xyz, iModel[0].xyz), dot(iModel[1].xyz, iModel[1].xyz),
                       dot(iModel[2].xyz, iModel[2].xyz));
    vec3 n = normalize(mat3(iModel) * (aNormal / max(scale2, vec3(1e-12))));
    vColor = vec4(iColor.rgb * (uAmbient + uLightColor * max(dot(n, -uLightDir), 0.0)), iColor.a);
    gl_Position = uViewProj * world;
    // The perspective divisor is the eye-space depth.
    vFog = uFogOn == 1 ? clamp((uFogRange.y - gl_Position.w) / max(uFogRange.y - uFogRange.x, 1e-4), 0.0, 1.0)
                       : 1.0;
}
)";

const char* kBoxFragment = R"(
in vec4 vColor;
in float vFog;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() { fragColor = vec4(mix(uFogColor, vColor.rgb, vFog), vColor.a); }
)";

const char* kUiVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aFill;
layout(location = 5) in vec4 aVeil;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec4 vFill;
flat out vec4 vVeil;
void main() {
    vUv = aUv;
    vVeil = aVeil;
    vColor = aColor;
    vLocal = aLocal;
    vFill = aFill;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0, 0.0, 1.0);
}
)";

// A software renderer runs every branch of a shader for every fragment, so each kind of element has a
// program of its own: a flat colour, a texture, and a fill that cuts the quad.
// The veils over an element (full-screen translucent panels, which are not drawn) are folded into its
// colour: rgb * vVeil.a + vVeil.rgb.
const char* kUiFlatFragment = R"(
in vec4 vColor;
flat in vec4 vVeil;
out vec4 fragColor;
void main() { fragColor = vec4(vColor.rgb * vVeil.a + vVeil.rgb, vColor.a); }
)";

const char* kUiTextureFragment = R"(
in vec2 vUv;
in vec4 vColor;
flat in vec4 vVeil;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    vec4 c = texture(uTexture, vUv) * vColor;
    fragColor = vec4(c.rgb * vVeil.a + vVeil.rgb, c.a);
}
)";

// Fills cut the quad per fragment: horizontal from the left or right edge, vertical from the bottom
// or top, radial around the centre from the top (origin 0) or the right, bottom or left.
const char* kUiFillFragment = R"(
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vFill;
flat in vec4 vVeil;
uniform sampler2D uTexture;
out vec4 fragColor;
const float TAU = 6.28318530718;
void main() {
    int method = int(vFill.x + 0.5);
    float amount = vFill.y;
    int origin = int(vFill.z + 0.5);
    float t;
    if (method == 1) {
        t = origin == 0 ? vLocal.x : 1.0 - vLocal.x;
    } else if (method == 2) {
        t = origin == 0 ? 1.0 - vLocal.y : vLocal.y;
    } else {
        vec2 d = vec2(vLocal.x - 0.5, 0.5 - vLocal.y);
        float a = atan(d.x, d.y);
        bool clockwise = mod(vFill.w, 2.0) > 0.5;
        if (!clockwise) a = -a;
        float start = float(origin) * 0.25 * TAU;
        if (!clockwise) start = -start;
        t = mod(a - start, TAU) / TAU;
    }
    if (t >= amount) discard;
    vec4 c = vFill.w > 1.5 ? vColor : texture(uTexture, vUv) * vColor;
    fragColor = vec4(c.rgb * vVeil.a + vVeil.rgb, c.a);
}
)";

// The backdrop's picture, baked at the screen's size, copied pixel for pixel (a fetch by the fragment's
// place costs a software renderer more than a nearest sample at the texel's centre, which is the same texel).
const char* kBackdropVertex = R"(
void main() {
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1));
    gl_Position = vec4(corner * 4.0 - 1.0, 1.0, 1.0);
}
)";

const char* kBackdropFragment = R"(
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = texture(uTexture, gl_FragCoord.xy / vec2(textureSize(uTexture, 0))); }
)";

// Unit cube: four corners a face, each face's triangles wound so that their normal points outwards.
struct Cube {
    std::array<float, 24 * 6> vertices{};
    std::array<GLushort, 36> indices{};
};

Cube unitCube() {
    struct Face {
        glm::vec3 n, u, v;
    };
    const Face faces[6] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {{-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
        {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}, {{0, -1, 0}, {1, 0, 0}, {0, 0, 1}},
        {{0, 0, 1}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, -1}, {0, 1, 0}, {1, 0, 0}},
    };
    Cube cube;
    std::size_t k = 0, i = 0;
    for (std::size_t f = 0; f < 6; ++f) {
        const Face& face = faces[f];
        const glm::vec3 c = face.n * 0.5f;
        const glm::vec3 corners[4] = {c - face.u * 0.5f - face.v * 0.5f, c + face.u * 0.5f - face.v * 0.5f,
                                      c + face.u * 0.5f + face.v * 0.5f, c - face.u * 0.5f + face.v * 0.5f};
        for (const glm::vec3& p : corners) {
            for (float value : {p.x, p.y, p.z, face.n.x, face.n.y, face.n.z}) cube.vertices[k++] = value;
        }
        for (int index : {0, 1, 2, 0, 2, 3})
            cube.indices[i++] = static_cast<GLushort>(f * 4 + static_cast<std::size_t>(index));
    }
    return cube;
}

// Ensures a streamed buffer holds `bytes`, growing by doubling, and orphans it for this frame's data.
void stream(GLuint buffer, GLsizeiptr& capacity, const void* data, GLsizeiptr bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    if (bytes > capacity) {
        capacity = std::max<GLsizeiptr>(bytes, capacity * 2);
    }
    glBufferData(GL_ARRAY_BUFFER, capacity, nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, data);
}

// Text larger than the largest atlas is laid out from its measures, scaled.

// The covers over an element that are kept, and the pieces of the elements they cut: enough for every
// panel of the menus; past them the renderer draws more than it must, never less.
constexpr std::size_t kMaxCovers = 64;
constexpr std::size_t kMaxPieces = 1024;
// Smaller elements are drawn whole under a cover that cuts them: the pieces would spare too little.
constexpr int kCutArea = 64 * 64;
// A copy of the whole screen costs Mesa's software renderer about two thirds of drawing it: a backdrop
// that shows more than that is copied whole.
constexpr float kBlitShare = 2.0f / 3.0f;

}  // namespace

GlRenderer::~GlRenderer() {
    const GLuint buffers[] = {cubeVbo_, cubeIbo_, instanceVbo_, uiVbo_};
    for (GLuint b : buffers) {
        if (b) glDeleteBuffers(1, &b);
    }
    if (boxVao_) glDeleteVertexArrays(1, &boxVao_);
    if (uiVao_) glDeleteVertexArrays(1, &uiVao_);
    if (magnifiedSampler_) glDeleteSamplers(1, &magnifiedSampler_);
    if (backdrop_.framebuffer) glDeleteFramebuffers(1, &backdrop_.framebuffer);
    if (backdrop_.texture) glDeleteTextures(1, &backdrop_.texture);
}

bool GlRenderer::init(const std::string& contentDir, std::string& error) {
    if (!fonts_.init(contentDir, error)) return false;
    if (!initBoxes(error) || !initUi(error)) return false;
    textures_.init(contentDir + "/textures");
    uiVertices_.reserve(6 * 1024);
    orderedBoxes_.reserve(DrawList::kBoxCapacity);
    batches_.reserve(256);
    styles_.reserve(DrawList::kUiCapacity);
    shown_.reserve(DrawList::kUiCapacity);
    pieces_.reserve(kMaxPieces);
    covers_.reserve(kMaxCovers);
    cutters_.reserve(kMaxCovers);
    veils_.reserve(DrawList::kUiCapacity);
    folded_.reserve(DrawList::kUiCapacity);
    return true;
}

bool GlRenderer::initBoxes(std::string& error) {
    if (!boxProgram_.build("box", kBoxVertex, kBoxFragment, error)) return false;
    const GLuint p = boxProgram_.id();
    uViewProj_ = glGetUniformLocation(p, "uViewProj");
    uLightDir_ = glGetUniformLocation(p, "uLightDir");
    uLightColor_ = glGetUniformLocation(p, "uLightColor");
    uAmbient_ = glGetUniformLocation(p, "uAmbient");
    uFogOn_ = glGetUniformLocation(p, "uFogOn");
    uFogColor_ = glGetUniformLocation(p, "uFogColor");
    uFogRange_ = glGetUniformLocation(p, "uFogRange");

    glGenVertexArrays(1, &boxVao_);
    glBindVertexArray(boxVao_);
    const Cube cube = unitCube();
    glGenBuffers(1, &cubeVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, cubeVbo_);
    glBufferData(GL_ARRAY_BUFFER, sizeof(cube.vertices), cube.vertices.data(), GL_STATIC_DRAW);
    glGenBuffers(1, &cubeIbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, cubeIbo_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof(cube.indices), cube.indices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float), nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 6 * sizeof(float),
                          reinterpret_cast<void*>(3 * sizeof(float)));

    glGenBuffers(1, &instanceVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, instanceVbo_);
    for (GLuint column = 0; column < 4; ++column) {
        glEnableVertexAttribArray(2 + column);
        glVertexAttribPointer(2 + column, 4, GL_FLOAT, GL_FALSE, sizeof(BoxInstance),
                              reinterpret_cast<void*>(column * sizeof(glm::vec4)));
        glVertexAttribDivisor(2 + column, 1);
    }
    glEnableVertexAttribArray(6);
    glVertexAttribPointer(6, 4, GL_FLOAT, GL_FALSE, sizeof(BoxInstance),
                          reinterpret_cast<void*>(offsetof(BoxInstance, color)));
    glVertexAttribDivisor(6, 1);
    glBindVertexArray(0);
    return true;
}

bool GlRenderer::initUi(std::string& error) {
    const char* fragments[kUiShaders] = {kUiFlatFragment, kUiTextureFragment, kUiFillFragment};
    const char* names[kUiShaders] = {"flat interface", "textured interface", "filled interface"};
    for (std::size_t i = 0; i < kUiShaders; ++i) {
        UiProgram& program = uiPrograms_[i];
        if (!program.program.build(names[i], kUiVertex, fragments[i], error)) return false;
        program.screen = program.program.uniform("uScreen");
        program.program.use();
        const GLint texture = program.program.uniform("uTexture");
        if (texture >= 0) glUniform1i(texture, 0);
    }
    // A texture drawn at its size or larger is magnified everywhere, which its mipmaps never change: drawn
    // without them it looks the same and a software renderer skips choosing a level per fragment.
    glGenSamplers(1, &magnifiedSampler_);
    glSamplerParameteri(magnifiedSampler_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(magnifiedSampler_, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(magnifiedSampler_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(magnifiedSampler_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);

    if (!backdropProgram_.build("backdrop", kBackdropVertex, kBackdropFragment, error)) return false;
    backdropProgram_.use();
    glUniform1i(backdropProgram_.uniform("uTexture"), 0);
    // a multisampled screen (the browser's) cannot take a blit from a plain one: it gets a drawn copy
    GLint samples = 0;
    glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
    blitBackdrop_ = samples == 0;

    glGenVertexArrays(1, &uiVao_);
    glBindVertexArray(uiVao_);
    glGenBuffers(1, &uiVbo_);
    glBindBuffer(GL_ARRAY_BUFFER, uiVbo_);
    const auto attribute = [](GLuint index, GLint size, std::size_t offset) {
        glEnableVertexAttribArray(index);
        glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, sizeof(UiVertex),
                              reinterpret_cast<void*>(offset));
    };
    attribute(0, 2, offsetof(UiVertex, position));
    attribute(1, 2, offsetof(UiVertex, uv));
    attribute(2, 4, offsetof(UiVertex, color));
    attribute(3, 2, offsetof(UiVertex, local));
    attribute(4, 4, offsetof(UiVertex, fill));
    attribute(5, 4, offsetof(UiVertex, veil));
    glBindVertexArray(0);
    return true;
}

glm::mat4 GlRenderer::viewMatrix(const CameraView& camera) {
    glm::vec3 forward = camera.target - camera.position;
    if (glm::dot(forward, forward) < 1e-12f) forward = {0.0f, 0.0f, 1.0f};
    forward = glm::normalize(forward);
    const glm::vec3 up =
        std::abs(forward.y) > 0.999f ? glm::vec3(0.0f, 0.0f, 1.0f) : glm::vec3(0.0f, 1.0f, 0.0f);
    // The scenes are laid out with x to the right, y up and z forward into the screen.
    return glm::lookAtLH(camera.position, camera.position + forward, up);
}

glm::mat4 GlRenderer::projectionMatrix(const CameraView& camera, glm::ivec2 viewport) {
    const float aspect = static_cast<float>(viewport.x) / static_cast<float>(std::max(viewport.y, 1));
    const float nearZ = std::max(camera.nearZ, 1e-4f);
    const float farZ = std::max(camera.farZ, nearZ * 1.001f);
    const float fov = std::clamp(camera.fovYDegrees, 1.0f, 179.0f);
    return glm::perspectiveLH_NO(glm::radians(fov), aspect, nearZ, farZ);
}

void GlRenderer::render(const DrawList& drawList, glm::ivec2 viewport) {
    if (viewport.x <= 0 || viewport.y <= 0) return;
    glViewport(0, 0, viewport.x, viewport.y);
    glDepthMask(GL_TRUE);
    const std::vector<UiItem>& ui = drawList.ui;
    const std::size_t backdrop = backdropOf(ui, viewport);
    veils_.assign(ui.size(), kNoVeil);
    folded_.assign(ui.size(), 0);
    if (backdrop == kNoBackdrop) {
        const glm::vec4& bg = drawList.camera.background;
        glClearColor(bg.r, bg.g, bg.b, 1.0f);
        // the interface is drawn without the depth the boxes need
        glClear(drawList.boxes.empty() ? GL_COLOR_BUFFER_BIT : GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (!drawList.boxes.empty()) drawBoxes(drawList, viewport);
        chooseStyles(ui, 0);
        findShown(ui, kNoBackdrop, viewport);
        if (!ui.empty()) drawUi(drawList, viewport, 0);
        return;
    }
    // An opaque element over the whole screen hides the world and every element before it: it is the
    // frame's background, a clear of its colour or a copy of its picture.
    const UiItem& item = ui[backdrop];
    const glm::vec4 veil = foldVeils(ui, backdrop, viewport);
    chooseStyles(ui, backdrop + 1);
    findShown(ui, backdrop, viewport);
    if (item.kind == UiItem::Kind::Quad) {
        const glm::vec3 c = glm::vec3(item.color) * veil.a + glm::vec3(veil);
        glClearColor(c.r, c.g, c.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    } else {
        // the picture and the opaque elements over it fill the screen: nothing to clear
        copyBackdrop(item, shown_[backdrop], viewport, veil);
    }
    drawUi(drawList, viewport, backdrop + 1);
}

namespace {
bool coversScreen(const glm::vec4& r, glm::ivec2 viewport) {
    return r.x <= 0.0f && r.y <= 0.0f && r.x + r.z >= static_cast<float>(viewport.x) &&
           r.y + r.w >= static_cast<float>(viewport.y);
}
}  // namespace

std::size_t GlRenderer::backdropOf(const std::vector<UiItem>& ui, glm::ivec2 viewport) {
    for (std::size_t i = ui.size(); i-- > 0;)
        if (coversScreen(ui[i].rect, viewport) && ui[i].color.a >= 1.0f && styleOf(ui[i]).opaque) return i;
    return kNoBackdrop;
}

// A flat translucent panel over the whole screen (a popup's darkening) turns every colour under it into
// colour * (1 - a) + a * its colour. That map is affine, so it passes through every blend under it: the
// elements under a veil are drawn with it folded into their colour and the veil itself is not drawn,
// which spares blending a whole screen of fragments.
glm::vec4 GlRenderer::foldVeils(const std::vector<UiItem>& ui, std::size_t backdrop, glm::ivec2 viewport) {
    glm::vec4 veil = kNoVeil;  // of the veils above: rgb * a + rgb
    for (std::size_t i = ui.size(); i-- > backdrop + 1;) {
        veils_[i] = veil;
        const UiItem& item = ui[i];
        const bool whole = item.fill == FillMethod::None || item.fillAmount >= 1.0f;
        if (item.kind != UiItem::Kind::Quad || !whole || !(item.color.a > 0.0f) || item.color.a >= 1.0f ||
            !coversScreen(item.rect, viewport))
            continue;
        folded_[i] = 1;
        const glm::vec3 added = glm::vec3(veil) + veil.a * item.color.a * glm::vec3(item.color);
        veil = {added, veil.a * (1.0f - item.color.a)};
    }
    veils_[backdrop] = veil;
    return veil;
}

void GlRenderer::chooseStyles(const std::vector<UiItem>& ui, std::size_t first) {
    styles_.clear();
    for (std::size_t i = 0; i < ui.size(); ++i) {
        UiStyle style;
        if (i >= first && ui[i].color.a > 0.0f && !folded_[i]) {
            style = styleOf(ui[i]);
            style.drawn = true;
        }
        style.veil = veils_[i];
        styles_.push_back(style);
    }
}

// From the nearest element down, each is checked against the opaque ones above it: one that lies under
// them is not drawn, and a large flat panel or the backdrop is cut into the pieces they leave.
void GlRenderer::findShown(const std::vector<UiItem>& ui, std::size_t backdrop, glm::ivec2 viewport) {
    shown_.assign(ui.size(), Shown{});
    pieces_.clear();
    covers_.clear();
    const std::size_t first = backdrop == kNoBackdrop ? 0 : backdrop;
    for (std::size_t i = ui.size(); i-- > first;) {
        const UiItem& item = ui[i];
        if (i == backdrop) {
            shown_[i] = showOf(item, true, viewport);
            break;
        }
        if (styles_[i].drawn) {
            const bool flat = styles_[i].shader == UiShader::Flat && item.kind == UiItem::Kind::Quad;
            shown_[i] = showOf(item, flat, viewport);
        }
        if (styles_[i].opaque && covers_.size() < kMaxCovers) {
            const glm::ivec4 inner = UncoveredArea::innerPixels(item.rect);
            if (inner.z > 0) covers_.push_back(inner);
        }
    }
}

GlRenderer::Shown GlRenderer::showOf(const UiItem& item, bool cuttable, glm::ivec2 viewport) {
    // text may run out of its rect: it is drawn whole
    if (item.kind == UiItem::Kind::Text) return {};
    const glm::ivec4 outer =
        UncoveredArea::intersection(UncoveredArea::outerPixels(item.rect), {0, 0, viewport.x, viewport.y});
    if (outer.z <= 0) return {Shown::Part::Hidden};
    cutters_.clear();
    for (const glm::ivec4& cover : covers_) {
        if (UncoveredArea::contains(cover, outer)) return {Shown::Part::Hidden};
        if (cuttable && UncoveredArea::overlaps(cover, outer)) cutters_.push_back(cover);
    }
    if (cutters_.empty() || outer.z * outer.w < kCutArea) return {};
    // the largest first, which cut the fewest pieces
    std::sort(cutters_.begin(), cutters_.end(),
              [](const glm::ivec4& a, const glm::ivec4& b) { return a.z * a.w > b.z * b.w; });
    uncovered_.reset(outer);
    for (const glm::ivec4& cover : cutters_) uncovered_.cover(cover);
    const std::vector<glm::ivec4>& rects = uncovered_.rects();
    if (rects.empty()) return {Shown::Part::Hidden};
    if (pieces_.size() + rects.size() > kMaxPieces) return {};
    Shown shown{Shown::Part::Pieces, static_cast<std::uint16_t>(rects.size()),
                static_cast<std::uint32_t>(pieces_.size())};
    // each piece is the element's own rect where a rect of whole pixels is left, so that the pieces
    // together reach the same pixels as the element did, its own edges included
    for (const glm::ivec4& r : rects) {
        const float x0 = std::max(item.rect.x, static_cast<float>(r.x));
        const float y0 = std::max(item.rect.y, static_cast<float>(r.y));
        const float x1 = std::min(item.rect.x + item.rect.z, static_cast<float>(r.x + r.z));
        const float y1 = std::min(item.rect.y + item.rect.w, static_cast<float>(r.y + r.w));
        pieces_.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    return shown;
}

float GlRenderer::uncoveredShare(const Shown& shown, glm::ivec2 viewport) const {
    if (shown.part != Shown::Part::Pieces) return shown.part == Shown::Part::Whole ? 1.0f : 0.0f;
    float area = 0.0f;
    for (std::size_t k = shown.firstPiece; k < shown.firstPiece + shown.pieces; ++k)
        area += pieces_[k].z * pieces_[k].w;
    return area / (static_cast<float>(viewport.x) * static_cast<float>(viewport.y));
}

void GlRenderer::copyBackdrop(const UiItem& item, const Shown& shown, glm::ivec2 viewport, glm::vec4 veil) {
    if (shown.part == Shown::Part::Hidden) return;
    UiStyle style = styleOf(item);
    style.veil = veil;
    Backdrop& b = backdrop_;
    const bool same = b.texture && b.size == viewport && b.source == style.texture && b.rect == item.rect &&
                      b.color == item.color && b.veil == veil;
    if (!same) bakeBackdrop(item, style, viewport);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    if (blitBackdrop_ && uncoveredShare(shown, viewport) > kBlitShare) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, b.framebuffer);
        glBlitFramebuffer(0, 0, viewport.x, viewport.y, 0, 0, viewport.x, viewport.y, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        return;
    }
    backdropProgram_.use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, b.texture);
    glBindVertexArray(uiVao_);
    if (shown.part == Shown::Part::Whole) {
        glDrawArrays(GL_TRIANGLES, 0, 3);
    } else {
        // the pieces are whole pixels; GL's rows run from the bottom up
        glEnable(GL_SCISSOR_TEST);
        for (std::size_t k = shown.firstPiece; k < shown.firstPiece + shown.pieces; ++k) {
            const glm::ivec4 r{pieces_[k]};
            glScissor(r.x, viewport.y - r.y - r.w, r.z, r.w);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        glDisable(GL_SCISSOR_TEST);
    }
    glBindVertexArray(0);
}

void GlRenderer::bakeBackdrop(const UiItem& item, const UiStyle& style, glm::ivec2 viewport) {
    Backdrop& b = backdrop_;
    if (!b.texture) {
        glGenTextures(1, &b.texture);
        glGenFramebuffers(1, &b.framebuffer);
    }
    glBindTexture(GL_TEXTURE_2D, b.texture);
    if (b.size != viewport) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, viewport.x, viewport.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        b.size = viewport;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, b.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, b.texture, 0);
    b.source = style.texture;
    b.rect = item.rect;
    b.color = item.color;
    b.veil = style.veil;
    // drawn as it would be drawn on the screen, so the copy is the same to the pixel
    uiVertices_.clear();
    batches_.clear();
    addItem(item, style);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(uiVao_);
    stream(uiVbo_, uiCapacity_, uiVertices_.data(),
           static_cast<GLsizeiptr>(uiVertices_.size() * sizeof(UiVertex)));
    glActiveTexture(GL_TEXTURE0);
    drawBatches(0, batches_.size(), viewport);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void GlRenderer::drawBoxes(const DrawList& drawList, glm::ivec2 viewport) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Outward-wound faces turn clockwise on screen under the left-handed view.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);

    const glm::mat4 view = viewMatrix(drawList.camera);
    const glm::mat4 viewProj = projectionMatrix(drawList.camera, viewport) * view;
    glm::vec3 light = drawList.lightDirection;
    light = glm::dot(light, light) > 1e-12f ? glm::normalize(light) : glm::vec3(0.0f, -1.0f, 0.0f);

    boxProgram_.use();
    glUniformMatrix4fv(uViewProj_, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3fv(uLightDir_, 1, glm::value_ptr(light));
    glUniform3fv(uLightColor_, 1, glm::value_ptr(drawList.lightColor));
    glUniform3fv(uAmbient_, 1, glm::value_ptr(drawList.ambient));
    glUniform1i(uFogOn_, drawList.fog.enabled ? 1 : 0);
    glUniform3f(uFogColor_, drawList.fog.color.r, drawList.fog.color.g, drawList.fog.color.b);
    glUniform2f(uFogRange_, drawList.fog.start, drawList.fog.end);

    // solid boxes first, then the translucent ones over them, blended and leaving the depth as it is
    const std::vector<BoxInstance>* boxes = &drawList.boxes;
    std::size_t solid = drawList.boxes.size();
    const auto translucent = [](const BoxInstance& box) { return box.color.a < 1.0f; };
    if (std::any_of(drawList.boxes.begin(), drawList.boxes.end(), translucent)) {
        orderedBoxes_.clear();
        for (const BoxInstance& box : drawList.boxes)
            if (!translucent(box)) orderedBoxes_.push_back(box);
        solid = orderedBoxes_.size();
        for (const BoxInstance& box : drawList.boxes)
            if (translucent(box)) orderedBoxes_.push_back(box);
        boxes = &orderedBoxes_;
    }
    glBindVertexArray(boxVao_);
    const auto draw = [&](const BoxInstance* first, std::size_t count) {
        stream(instanceVbo_, instanceCapacity_, first, static_cast<GLsizeiptr>(count * sizeof(BoxInstance)));
        glDrawElementsInstanced(GL_TRIANGLES, 36, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
    };
    if (solid > 0) draw(boxes->data(), solid);
    if (solid < boxes->size()) {
        glEnable(GL_BLEND);
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        // a translucent box on a solid one of the same place (the ghost on the runner it races) stays behind
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(1.0f, 4.0f);
        draw(boxes->data() + solid, boxes->size() - solid);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
}

GlRenderer::UiStyle GlRenderer::styleOf(const UiItem& item) {
    const bool cut = item.fill != FillMethod::None && item.fillAmount < 1.0f;
    const bool whole = item.color.a >= 1.0f;
    switch (item.kind) {
        case UiItem::Kind::Quad:
            if (cut) return {UiShader::Filled, textures_.white().id, false, false};
            return {UiShader::Flat, textures_.white().id, false, whole};
        case UiItem::Kind::Texture: {
            const GlTextureCache::Texture& texture =
                item.texture ? textures_.get(*item.texture) : textures_.white();
            const bool magnified = item.rect.z >= static_cast<float>(texture.width) &&
                                   item.rect.w >= static_cast<float>(texture.height);
            if (cut) return {UiShader::Filled, texture.id, magnified, false};
            return {UiShader::Textured, texture.id, magnified, whole && texture.opaque};
        }
        case UiItem::Kind::Text:
            break;
    }
    return {UiShader::Textured, 0, false, false};
}

void GlRenderer::addQuad(const UiStyle& style, glm::vec4 rect, glm::vec4 uv, glm::vec4 color,
                         glm::vec4 fill) {
    const auto first = static_cast<GLint>(uiVertices_.size());
    const bool blended = !style.opaque;
    const bool joins = !batches_.empty() && batches_.back().shader == style.shader &&
                       batches_.back().texture == style.texture &&
                       batches_.back().magnified == style.magnified && batches_.back().blended == blended;
    if (!joins) batches_.push_back({style.shader, style.texture, style.magnified, blended, first, 0});
    const glm::vec2 p0{rect.x, rect.y};
    const glm::vec2 p1{rect.x + rect.z, rect.y + rect.w};
    const UiVertex corners[4] = {
        {{p0.x, p0.y}, {uv.x, uv.y}, color, {0.0f, 0.0f}, fill, style.veil},
        {{p1.x, p0.y}, {uv.z, uv.y}, color, {1.0f, 0.0f}, fill, style.veil},
        {{p1.x, p1.y}, {uv.z, uv.w}, color, {1.0f, 1.0f}, fill, style.veil},
        {{p0.x, p1.y}, {uv.x, uv.w}, color, {0.0f, 1.0f}, fill, style.veil},
    };
    for (int index : {0, 1, 2, 0, 2, 3}) uiVertices_.push_back(corners[index]);
    batches_.back().count += 6;
}

// A text drawn larger than its own size (the player's text size) as large as its rect holds, in whole
// pixels, so that the atlases baked stay few.
float GlRenderer::fittedFontSize(const UiItem& item) {
    if (!(item.smallestFontSize > 0.0f) || item.smallestFontSize >= item.fontSize) return item.fontSize;
    const GlFontCache::Entry* wanted = fonts_.get(item.fontSize, item.bold);
    if (!wanted) return item.smallestFontSize;
    const float baked = item.fontSize > GlFontCache::kMaxSize ? item.fontSize / GlFontCache::kMaxSize : 1.0f;
    // a pulsing element's box is enlarged by the pulse, as its glyphs will be: the fit is of the box at rest
    glm::vec4 box = item.rect;
    if (item.textScale > 0.0f) box = {box.x, box.y, box.z / item.textScale, box.w / item.textScale};
    const float fit = layout_.fittingScale(*item.text, ScaledMetrics(wanted->atlas, baked), box,
                                           item.smallestFontSize / item.fontSize);
    return std::max(item.smallestFontSize, std::floor(item.fontSize * fit));
}

void GlRenderer::addText(const UiItem& item, glm::vec4 veil) {
    if (!item.text || item.text->empty()) return;
    const float size = fittedFontSize(item);
    const GlFontCache::Entry* font = fonts_.get(size, item.bold);
    if (!font) return;
    const float scale = (size > GlFontCache::kMaxSize ? size / GlFontCache::kMaxSize : 1.0f) * item.textScale;
    const ScaledMetrics metrics(font->atlas, scale);
    layout_.layout(*item.text, metrics, item.rect, item.align);
    const glm::vec4 noFill{0.0f, 1.0f, 0.0f, 1.0f};
    const UiStyle style{UiShader::Textured, font->texture, false, false, veil};
    for (const TextLayout::Glyph& g : layout_.glyphs()) {
        FontAtlas::Quad q;
        if (!font->atlas.quad(g.codepoint, g.pen / scale, q)) continue;
        q.rect *= scale;
        addQuad(style, q.rect, q.uv, item.color, noFill);
    }
}

namespace {
glm::vec4 fillOf(const UiItem& item) {
    return {static_cast<float>(item.fill), std::clamp(item.fillAmount, 0.0f, 1.0f),
            static_cast<float>(item.fillOrigin), item.fillClockwise ? 1.0f : 0.0f};
}
const glm::vec4 kFullUv{0.0f, 0.0f, 1.0f, 1.0f};
constexpr float kFlat = 2.0f;  // added to a fill's last value: no texel
}  // namespace

void GlRenderer::addItem(const UiItem& item, const UiStyle& style) {
    glm::vec4 fill = fillOf(item);
    switch (item.kind) {
        case UiItem::Kind::Quad:
            fill.w += kFlat;
            addQuad(style, item.rect, kFullUv, item.color, fill);
            break;
        case UiItem::Kind::Texture:
            addQuad(style, item.rect, kFullUv, item.color, fill);
            break;
        case UiItem::Kind::Text:
            addText(item, style.veil);
            break;
    }
}

void GlRenderer::drawBatches(std::size_t first, std::size_t end, glm::ivec2 viewport) {
    int program = -1;
    int blending = -1;
    for (std::size_t i = first; i < end; ++i) {
        const Batch& b = batches_[i];
        if (static_cast<int>(b.shader) != program) {
            program = static_cast<int>(b.shader);
            const UiProgram& p = uiPrograms_[static_cast<std::size_t>(program)];
            p.program.use();
            glUniform2f(p.screen, static_cast<float>(viewport.x), static_cast<float>(viewport.y));
        }
        // an opaque element replaces what lies under it: blending it would only read the screen for nothing
        if (static_cast<int>(b.blended) != blending) {
            blending = b.blended ? 1 : 0;
            if (b.blended) {
                glEnable(GL_BLEND);
                glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            } else {
                glDisable(GL_BLEND);
            }
        }
        glBindTexture(GL_TEXTURE_2D, b.texture);
        glBindSampler(0, b.magnified ? magnifiedSampler_ : 0);
        glDrawArrays(GL_TRIANGLES, b.first, b.count);
    }
    glBindSampler(0, 0);
}

void GlRenderer::drawUi(const DrawList& drawList, glm::ivec2 viewport, std::size_t first) {
    uiVertices_.clear();
    batches_.clear();
    const std::vector<UiItem>& ui = drawList.ui;
    for (std::size_t i = first; i < ui.size(); ++i) {
        if (!styles_[i].drawn) continue;
        const Shown& shown = shown_[i];
        if (shown.part == Shown::Part::Hidden) continue;
        if (shown.part == Shown::Part::Whole) {
            addItem(ui[i], styles_[i]);
            continue;
        }
        glm::vec4 fill = fillOf(ui[i]);
        fill.w += kFlat;
        for (std::size_t k = shown.firstPiece; k < shown.firstPiece + shown.pieces; ++k)
            addQuad(styles_[i], pieces_[k], kFullUv, ui[i].color, fill);
    }
    if (uiVertices_.empty()) return;

    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(uiVao_);
    stream(uiVbo_, uiCapacity_, uiVertices_.data(),
           static_cast<GLsizeiptr>(uiVertices_.size() * sizeof(UiVertex)));
    glActiveTexture(GL_TEXTURE0);
    drawBatches(0, batches_.size(), viewport);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
}

}  // namespace platform
