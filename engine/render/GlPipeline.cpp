/*
 * Draws batches of coloured triangles and textured triangle strips with OpenGL ES 2. Both draw
 * calls go through Use, which picks one of four shader variants by grey and alpha test and sets
 * the uniforms, the texture and the blending. DrawTriangles copies its vertices into a buffer,
 * while DrawStrip has GL read the mesh from the caller's memory and gives the whole strip one
 * colour. Each switches off the vertex arrays it used. A GL context must be current from the
 * constructor on.
 */
#include "engine/render/GlPipeline.h"

#include <GLES2/gl2.h>

#include <cstddef>

#include "engine/core/Log.h"

namespace engine {
namespace {

enum Attribute : GLuint { kPosition, kUv, kColor };

constexpr const char* kVertexShader = R"(
uniform mat4 toClip;
attribute vec4 position;
attribute vec2 uv;
attribute vec4 color;
varying vec2 fragmentUv;
varying vec4 fragmentColor;
void main() {
  gl_Position = toClip * position;
  fragmentUv = uv;
  fragmentColor = color;
})";

// Keeps a picture on its full-size level at two texels a pixel, which is how most are drawn.
constexpr float kLevelBias = -1;
// The bias is added to the mip level that GL works out, so -8 holds a picture on its full-size
// level until it is shrunk about 256 times.
constexpr float kSharpLevelBias = -8;

constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D picture;
uniform float alphaThreshold;
uniform float levelBias;
varying vec2 fragmentUv;
varying vec4 fragmentColor;
void main() {
  vec4 color = texture2D(picture, fragmentUv, levelBias) * fragmentColor;
#ifdef TEST_ALPHA
  if (color.a <= alphaThreshold) discard;
#endif
#ifdef GREY
  color.rgb = vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114)));
#endif
  gl_FragColor = color;
})";

void AttachShader(GLuint program, GLenum kind, std::initializer_list<const char*> source) {
  const GLuint shader = glCreateShader(kind);
  glShaderSource(shader, static_cast<GLsizei>(source.size()), source.begin(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // An attached shader is only marked for deletion here and lives on as long as the program holds
  // it.
  glDeleteShader(shader);
}

void Link(GLuint program) {
  // Bound locations take effect at the next link, so they must come before it. All variants then
  // share the numbers that Feed uses.
  glBindAttribLocation(program, kPosition, "position");
  glBindAttribLocation(program, kUv, "uv");
  glBindAttribLocation(program, kColor, "color");
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return;
  char reason[512] = "";
  glGetProgramInfoLog(program, sizeof reason, nullptr, reason);
  // A refused program keeps its name in the table, so GetProgram does not build it again and the
  // log gets one line, not one for every draw.
  LogError("the graphics driver refused a shader: {}", reason);
}

void Feed(Attribute attribute, GLint count, GLenum type, GLsizei stride, const void* data) {
  glEnableVertexAttribArray(attribute);
  // Types other than float are normalised: a colour byte of 255 reaches the shader as 1.
  glVertexAttribPointer(attribute, count, type, type != GL_FLOAT, stride, data);
}

// While a buffer is bound, GL takes the pointer argument as a byte offset into it.
const void* BufferOffset(std::size_t offset) { return reinterpret_cast<const void*>(offset); }

}  // namespace

bool HasGlExtension(std::string_view name) {
  const auto* all = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
  // The string is null when no context is current; that counts as not having the extension.
  return all && std::string_view(all).find(name) != std::string_view::npos;
}

// Material without a texture samples this white pixel, which leaves the vertex colour as it is, so
// the same shaders serve both cases.
GlPipeline::GlPipeline() : white_(Create<Texture>(Image(1, 1, color::kWhite))) { glGenBuffers(1, &vertexBuffer_); }

const GlPipeline::Program& GlPipeline::GetProgram(bool grey, bool testsAlpha) {
  Program& program = programs_[grey][testsAlpha];
  if (program.name) return program;
  const GLuint name = glCreateProgram();
  AttachShader(name, GL_VERTEX_SHADER, {kVertexShader});
  // The defines must stand before the shader's text, whose #ifdef lines they switch.
  AttachShader(name, GL_FRAGMENT_SHADER,
               {grey ? "#define GREY\n" : "", testsAlpha ? "#define TEST_ALPHA\n" : "", kFragmentShader});
  Link(name);
  return program = {name, glGetUniformLocation(name, "toClip"), glGetUniformLocation(name, "alphaThreshold"),
                    glGetUniformLocation(name, "levelBias")};
}

void GlPipeline::Use(const Material& material, const Matrix4& toClip, float alphaThreshold) {
  // A threshold of 0 already drops fully transparent pixels; only a negative one selects the
  // variant without the test.
  const Program& program = GetProgram(material.grey, alphaThreshold >= 0);
  glUseProgram(program.name);
  glUniformMatrix4fv(program.toClip, 1, GL_FALSE, toClip.data());
  // In a variant without the test this location may be -1, and GL ignores a write to it.
  glUniform1f(program.alphaThreshold, alphaThreshold);
  glUniform1f(program.levelBias, material.sharp ? kSharpLevelBias : kLevelBias);
  glActiveTexture(GL_TEXTURE0);
  (material.texture ? material.texture : white_.Get())->Bind();
  glEnable(GL_BLEND);
  // Coverage always builds up the normal way, so that no blend makes a hole in an opaque frame.
  glBlendFuncSeparate(material.blend.source, material.blend.destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void GlPipeline::DrawTriangles(std::span<const Vertex> vertices, const Material& material, const Matrix4& toClip,
                               float alphaThreshold) {
  Use(material, toClip, alphaThreshold);
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
  Feed(kPosition, 2, GL_FLOAT, sizeof(Vertex), BufferOffset(offsetof(Vertex, position)));
  Feed(kUv, 2, GL_FLOAT, sizeof(Vertex), BufferOffset(offsetof(Vertex, uv)));
  Feed(kColor, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), BufferOffset(offsetof(Vertex, color)));
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  for (const Attribute attribute : {kPosition, kUv, kColor}) glDisableVertexAttribArray(attribute);
}

void GlPipeline::DrawStrip(const Mesh& mesh, Texture& texture, const Matrix4& toClip, Color tint) {
  constexpr float kFull = 255;
  const Color color = tint.Premultiplied();
  Use({&texture}, toClip, -1);
  // With a buffer still bound, the mesh's addresses would be taken as offsets into it. The arrays
  // must stay unchanged until glDrawArrays returns.
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  Feed(kPosition, 3, GL_FLOAT, 0, mesh.positions.data());
  Feed(kUv, 2, GL_FLOAT, 0, mesh.uvs.data());
  // The colour array is off, so this one value holds for every vertex.
  glVertexAttrib4f(kColor, color.r / kFull, color.g / kFull, color.b / kFull, color.a / kFull);
  // Culling is on for the strip alone, since the triangles of DrawTriangles may run either way
  // round.
  glEnable(GL_CULL_FACE);
  // The shorter array sets the count: 12 position floats make 4 vertices, 6 uv floats make 3, and
  // 3 are drawn.
  glDrawArrays(GL_TRIANGLE_STRIP, 0, static_cast<GLsizei>(std::min(mesh.positions.size() / 3, mesh.uvs.size() / 2)));
  glDisable(GL_CULL_FACE);
  for (const Attribute attribute : {kPosition, kUv}) glDisableVertexAttribArray(attribute);
}

}  // namespace engine
