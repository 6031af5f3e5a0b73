#pragma once

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>
#include <glm/glm.hpp>

/// Owners of OpenGL ES 3 objects. They are made and destroyed on the main thread, while a context is current.
namespace platform::gl {

/// The device cannot draw: there is no display or no context, or it refused a shader or a framebuffer.
class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The sole owner of one GL name.
class Object {
 public:
  Object(Object&& other) noexcept : id(std::exchange(other.id, 0)), release(other.release) {}
  Object& operator=(Object&& other) noexcept {
    std::swap(id, other.id);
    std::swap(release, other.release);
    return *this;
  }

  GLuint Id() const { return id; }

 protected:
  using Generate = void (*)(GLsizei, GLuint*);
  using Release = void (*)(GLsizei, const GLuint*);

  Object(Generate generate, Release release) : release(release) { generate(1, &id); }
  ~Object() { release(1, &id); }

 private:
  GLuint id = 0;
  Release release;
};

class Program : public Object {
 public:
  /// The sources are GLSL ES 3.00 without the version and precision lines. Throws `Error` with the compiler's log.
  Program(std::string_view vertexSource, std::string_view fragmentSource);

  void Use() const { glUseProgram(Id()); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(Id(), name); }
};

class Buffer : public Object {
 public:
  /// `target` is GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER.
  explicit Buffer(GLenum target) : Object(glGenBuffers, glDeleteBuffers), target(target) {}

  void Bind() const { glBindBuffer(target, Id()); }
  /// Binds the buffer and replaces its contents with those of a contiguous range.
  template <class Items>
  void Upload(const Items& items, GLenum usage = GL_STREAM_DRAW) const {
    const std::span<const std::byte> bytes = std::as_bytes(std::span(items));
    Bind();
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
  }

 private:
  GLenum target;
};

class VertexArray : public Object {
 public:
  enum class Step { PerVertex, PerInstance };

  VertexArray() : Object(glGenVertexArrays, glDeleteVertexArrays) {}

  void Bind() const { glBindVertexArray(Id()); }
  /// Feeds an attribute of the bound vertex array from the bound buffer. Integer types are read as fractions.
  static void Attribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset,
                        Step step = Step::PerVertex);
};

/// A two-dimensional texture without mipmaps, clamped at its edges. Its methods leave it bound.
class Texture : public Object {
 public:
  /// `format` is GL_RGBA8 or GL_R8. Rows of `pixels` are tightly packed; null leaves the contents undefined.
  explicit Texture(glm::ivec2 size, GLenum format = GL_RGBA8, const void* pixels = nullptr, GLint filter = GL_LINEAR);

  glm::ivec2 Size() const { return size; }
  void Bind() const { glBindTexture(GL_TEXTURE_2D, Id()); }
  /// Replaces a region. `rowLength` is the width of the picture that `pixels` points into, if not the region's.
  void Update(glm::ivec2 origin, glm::ivec2 extent, const void* pixels, int rowLength = 0) const;

 private:
  glm::ivec2 size;
  GLenum layout;
};

class Renderbuffer : public Object {
 public:
  Renderbuffer(glm::ivec2 size, GLenum format);
};

/// A picture to draw into: a colour texture and a depth buffer.
class Framebuffer : public Object {
 public:
  explicit Framebuffer(glm::ivec2 size);

  glm::ivec2 Size() const { return color.Size(); }
  const Texture& ColorTexture() const { return color; }

 private:
  Texture color;
  Renderbuffer depth;
};

}  // namespace platform::gl
