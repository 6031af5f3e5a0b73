#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/instantiate.h"
#include "engine/reflect/type_of.h"

namespace engine {

/// The authored files, by address. docs/templates.md describes their format.
///
/// A full address is "Assets/Zantrix/x", the file assets/Zantrix/x. Templates and data also have short ones:
/// "Kit/Button" is "Assets/Zantrix/Templates/Kit/Button.template" and "Wheel" is "Assets/Zantrix/Data/Wheel.asset".
/// A faulty file throws `DataError` with its name and line.
class Assets {
 public:
  /// The folder "assets", found from where the program lies.
  static const std::filesystem::path& Root();
  /// The file of a full address, or of one relative to "Assets/Zantrix/". It need not exist.
  static std::filesystem::path File(std::string_view address);
  /// The full addresses of the files in a folder and below, sorted.
  static std::vector<std::string> List(std::string_view folder);

  /// The template itself, to be copied with `Instantiate`; null when there is no such file. Loaded once.
  static Ref<Node> LoadTemplate(std::string_view address);
  /// Copies a template that must exist.
  static Node& Spawn(std::string_view address, Node* parent = nullptr);
  /// A template from text in place of a file.
  static Node& ParseTemplate(std::string_view yaml);
  /// A scene as a template, whose children are the scene's top-level nodes.
  static Node& LoadScene(std::string_view name);

  static bool HasData(std::string_view address);
  /// A catalogue, read once and kept for the run.
  template <class T>
  static const T& Data(std::string_view address) {
    return *static_cast<const T*>(
        CachedData(address, TypeOf<T>(), []() -> std::shared_ptr<void> { return std::make_shared<T>(); }));
  }
  /// A data file, read anew.
  template <class T>
  static T ReadData(std::string_view address) {
    T value{};
    ReadData(address, TypeOf<T>(), &value);
    return value;
  }
  template <class T>
  static T ParseData(std::string_view yaml) {
    T value{};
    ParseData(yaml, TypeOf<T>(), &value);
    return value;
  }

 private:
  static const void* CachedData(std::string_view address, const Type& type, std::shared_ptr<void> (*create)());
  static void ReadData(std::string_view address, const Type& type, void* value);
  static void ParseData(std::string_view yaml, const Type& type, void* value);
};

/// A field that names a catalogue by its address.
template <class T>
class DataRef {
 public:
  static DataRef FromText(std::string_view address) {
    DataRef ref;
    ref.address = address;
    if (!address.empty()) ref.data = &Assets::Data<T>(address);
    return ref;
  }
  const std::string& ToText() const { return address; }

  explicit operator bool() const { return data != nullptr; }
  const T* operator->() const { return &**this; }
  const T& operator*() const {
    if (!data) throw DataError("no " + TypeName(typeid(T)) + " was authored here");
    return *data;
  }

 private:
  std::string address;
  const T* data = nullptr;
};

}  // namespace engine
