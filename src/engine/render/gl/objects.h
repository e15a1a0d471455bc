#pragma once

#include <cstring>
#include <vector>

#include <GLES3/gl3.h>

namespace engine::gl {

/// Owns one object of the current context.
template <auto Generate, auto Delete>
class Handle {
public:
    Handle() { Generate(1, &name); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Handle<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Handle<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Handle<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Handle<glGenTextures, glDeleteTextures>;
using VertexArray = Handle<glGenVertexArrays, glDeleteVertexArrays>;

/// Replaces what the buffer holds without waiting for draws still under way. It stays bound. It never shrinks
/// and grows in large steps, which lets the driver use the same memory again.
template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    const auto size = static_cast<GLint>(items.size() * sizeof(T));
    if (size == 0) return;
    GLint capacity = 0;
    glGetBufferParameteriv(target, GL_BUFFER_SIZE, &capacity);
    if (size > capacity) glBufferData(target, size + size / 2, nullptr, usage);
    if (void* memory = glMapBufferRange(target, 0, size, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT)) {
        std::memcpy(memory, items.data(), size);
        glUnmapBuffer(target);
    }
}

/// Lays out an attribute in the bound array buffer. Bytes are read as 0..1.
inline void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, stride,
                          reinterpret_cast<const void*>(offset));
}

inline void SetEnabled(GLenum capability, bool enabled) {
    enabled ? glEnable(capability) : glDisable(capability);
}

/// For the bound texture.
inline void SetSampling(GLint shrink, GLint enlarge, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrink);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, enlarge);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace engine::gl
