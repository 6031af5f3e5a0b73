/*
 * Builds shader programs, textures and framebuffers on top of the owners in the header. The base
 * `Object` generates the GL name before a constructor's body runs, so a constructor that throws
 * still has its name released. The rest works through the context's bindings: a call acts on what
 * was bound last, and the bindings stay changed afterwards.
 */
#include "platform/gl.h"

#include <array>
#include <string>

namespace platform::gl {
namespace {

// GLSL accepts `#version` only at the very start, so this goes before the source and shifts the
// line numbers in the compiler's log by two.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

using InfoLog = std::array<char, 1024>;

void Attach(GLuint program, GLenum stage, std::string_view source) {
  const std::string text = std::string(kPreamble).append(source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // Being attached keeps it alive for as long as the program.
  glDeleteShader(shader);

  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  // The log is cut to fit, and the array's size leaves room for the terminating NUL.
  InfoLog log{};
  glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
  throw Error(std::string("a shader does not compile: ") + log.data());
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource)
    : Object([](GLsizei, GLuint* id) { *id = glCreateProgram(); },
             [](GLsizei, const GLuint* id) { glDeleteProgram(*id); }) {
  Attach(Id(), GL_VERTEX_SHADER, vertexSource);
  Attach(Id(), GL_FRAGMENT_SHADER, fragmentSource);
  glLinkProgram(Id());

  GLint linked = GL_FALSE;
  glGetProgramiv(Id(), GL_LINK_STATUS, &linked);
  if (linked) return;
  InfoLog log{};
  glGetProgramInfoLog(Id(), log.size(), nullptr, log.data());
  throw Error(std::string("a shader does not link: ") + log.data());
}

void VertexArray::Attribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset,
                            Step step) {
  glEnableVertexAttribArray(location);
  // Every type but GL_FLOAT is normalised: an unsigned byte of 255 reaches the shader as 1.0. With
  // a buffer bound, the pointer argument is a byte offset into it.
  glVertexAttribPointer(location, components, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                        reinterpret_cast<const void*>(offset));
  glVertexAttribDivisor(location, step == Step::PerInstance ? 1 : 0);
}

Texture::Texture(glm::ivec2 size, GLenum format, const void* pixels, GLint filter)
    : Object(glGenTextures, glDeleteTextures), size(size), layout(format == GL_R8 ? GL_RED : GL_RGBA) {
  Bind();
  glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  if (pixels) Update({0, 0}, size, pixels);
}

void Texture::Update(glm::ivec2 origin, glm::ivec2 extent, const void* pixels, int rowLength) const {
  Bind();
  // Rows start at any byte. With GL's default alignment of 4, a GL_R8 row 5 pixels wide would be
  // read as 8 bytes.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, rowLength);
  glTexSubImage2D(GL_TEXTURE_2D, 0, origin.x, origin.y, extent.x, extent.y, layout, GL_UNSIGNED_BYTE, pixels);
  // Unpacking state belongs to the context, so a row length left set would skew later uploads.
  // Zero means rows as wide as the region.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

Renderbuffer::Renderbuffer(glm::ivec2 size, GLenum format) : Object(glGenRenderbuffers, glDeleteRenderbuffers) {
  glBindRenderbuffer(GL_RENDERBUFFER, Id());
  glRenderbufferStorage(GL_RENDERBUFFER, format, size.x, size.y);
}

Framebuffer::Framebuffer(glm::ivec2 size)
    : Object(glGenFramebuffers, glDeleteFramebuffers), color(size), depth(size, GL_DEPTH_COMPONENT24) {
  glBindFramebuffer(GL_FRAMEBUFFER, Id());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color.Id(), 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Id());
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw Error(std::string("cannot draw a picture of ") + std::to_string(size.x) + " x " + std::to_string(size.y));
  }
}

}  // namespace platform::gl
