#pragma once

#include <span>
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

/// Gives the buffer new storage, so that draws still under way are not waited for. It stays bound.
template <class T>
void Upload(GLenum target, GLuint buffer, const std::vector<T>& items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, items.size() * sizeof(T), items.data(), usage);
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
