/*
 * Compiles a vertex and a fragment shader, links them into one GL program and reduces a failure to
 * one line of error text. build() takes each stage through compile() and gives up its shader
 * objects on every path, so only a linked program is kept. A GL context must be current, for the
 * destructor too.
 */
#include "platform/backend/gl/GlProgram.h"

#include <vector>

namespace platform {

namespace {

std::string firstLine(std::string log) {
    const auto end = log.find('\n');
    if (end != std::string::npos) log.resize(end);
    return log;
}

GLuint compile(GLenum type, const char* source, std::string& log) {
    const GLuint shader = glCreateShader(type);
    // GL joins the strings in order; the header leads because #version must precede any other
    // code.
    const char* parts[2] = {kGlslHeader, source};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // At least one zeroed char, so an empty log still reads as an empty string.
        std::vector<char> text(static_cast<std::size_t>(length > 0 ? length : 1));
        glGetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
        log = firstLine(text.data());
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::build(const char* name, const char* vertexSource, const char* fragmentSource,
                      std::string& error) {
    std::string log;
    const GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, log);
    if (!vs) {
        error = std::string(name) + " vertex shader: " + log;
        return false;
    }
    const GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fs) {
        glDeleteShader(vs);
        error = std::string(name) + " fragment shader: " + log;
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // Still attached, the shaders are only marked here; GL frees them with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::vector<char> text(1024);
        glGetProgramInfoLog(program_, static_cast<GLsizei>(text.size()), nullptr, text.data());
        error = std::string(name) + " program: " + firstLine(text.data());
        glDeleteProgram(program_);
        // Keeps the destructor from deleting the name again.
        program_ = 0;
        return false;
    }
    return true;
}

}  // namespace platform
