#pragma once
// A linked GLSL program from a vertex and a fragment shader, each given without its first lines: the
// dialect's version and precision (kGlslHeader) go before it.
#include <string>

#include "platform/backend/gl/GlApi.h"

namespace platform {

class GlProgram {
  public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    // False with the compiler's or linker's first line of complaint, prefixed by `name`.
    bool build(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error);
    void use() const { glUseProgram(program_); }
    GLint uniform(const char* name) const { return glGetUniformLocation(program_, name); }
    GLuint id() const { return program_; }

  private:
    GLuint program_ = 0;
};

}  // namespace platform
