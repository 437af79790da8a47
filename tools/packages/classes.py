"""Writes the C++ side of the packages: a header for each package file, and the binders."""

from .source import PackageError, inside

NOTICE = "// Generated from the packages; edit those instead.\n"
TOOLKIT_CLASSES = {
    "graph": "Graph", "image": "Image", "text": "TextField", "input": "TextInput", "group": "Group",
    "clip": "MovieClip", "list": "List", "component": "Component", "button": "Button",
    "progress": "ProgressBar",
}
# It has a binder, but no items, and is never added.
EMPTY_PACKAGES = ("DownLoad",)


def has_class(item):
    return not item.source.value.get("plain")


def is_hand_written(item):
    return bool(item.source.value.get("code"))


def generated_header(source):
    return f"generated/{source.package}/{source.file.stem}.h"


def header_of(item):
    code = item.source.value.get("code")
    return code if isinstance(code, str) else generated_header(item.source)


def typed_item(child, owner):
    """The item whose class the child's field has; None if the field has only the child's kind."""
    item = child.item
    return item if item and has_class(item) and item.source.package == owner.source.package else None


def class_text(item):
    name, value = item.source.name, item.source.value
    fields = []
    for index, controller in enumerate(item.controllers):
        fields.append(("toolkit::Controller", controller, f"m_{controller} = controllerAt({index})"))
    for index, (child_name, child) in enumerate(item.children.items()):
        typed = typed_item(child, item)
        kind = f"UI_{typed.source.name}" if typed else f"toolkit::{TOOLKIT_CLASSES[child.data['kind']]}"
        fields.append((kind, child_name, f"fetchChild(m_{child_name}, {index})"))
    for index, transition in enumerate(item.transitions):
        fields.append(("toolkit::Transition", transition, f"m_{transition} = transitionAt({index})"))

    base = value.get("base", {}).get("class", f"toolkit::{TOOLKIT_CLASSES[item.node.data['kind']]}")
    lines = [
        f"class {name if is_hand_written(item) else f'UI_{name}'}"
        f" : public toolkit::ItemClass<UI_{name}, {base}> {{",
        " public:",
        f'  static constexpr const char* URL = "{item.source.url}";',
        *(f"  toolkit::Ref<{kind}> m_{field};" for kind, field, _ in fields),
        " protected:",
        "  void onConstruct() override {",
        f"    {base}::onConstruct();",
        *(f"    {fetch};" for _, _, fetch in fields),
        "  }",
        "};",
    ]
    if is_hand_written(item):
        lines = [f"class UI_{name};", "namespace generated {", *lines, "}"]
    return "\n".join(lines)


def header_text(package, items):
    """`items` are those of one file, each after the items that it contains."""
    includes = {"toolkit/package/ItemClass.h"}
    for item in items:
        if "base" in item.source.value:
            includes.add(item.source.value["base"]["header"])
        for name, child in item.children.items():
            typed = typed_item(child, item)
            if typed and typed.source.file != item.source.file:
                includes.add(header_of(typed))
            elif typed and is_hand_written(typed):
                with inside(f"{item.source.name}/{name}", item.source.file):
                    raise PackageError("an item with code needs a file apart from the items that use it")
    lines = [NOTICE, "#pragma once", *(f'#include "{path}"' for path in sorted(includes))]
    return "\n".join([*lines, f"namespace {package} {{", *map(class_text, items), "}", ""])


def binder_files(package, items):
    name = f"{package}Binder"
    header = [NOTICE, "#pragma once", f"namespace {package} {{",
              f"struct {name} {{", "  static void BindAll();", "};", "}", ""]

    includes = {generated_header(item.source) for item in items if not is_hand_written(item)}
    declarations, bindings = [], []
    for item in items:
        cls = f"UI_{item.source.name}"
        factory = f"{cls}::factory()"
        if is_hand_written(item):
            declarations += [f"class {cls};", f"toolkit::Factory factoryOf({cls}*);"]
            factory = f"factoryOf(static_cast<{cls}*>(nullptr))"
        bindings.append(f'  toolkit::stage().packages.setFactory("{item.source.url}", {factory});')
    source = [NOTICE, f'#include "generated/{name}.h"', '#include "toolkit/Stage.h"',
              *(f'#include "{path}"' for path in sorted(includes)), f"namespace {package} {{",
              *declarations, f"void {name}::BindAll() {{", *bindings, "}", "}", ""]
    return {f"generated/{name}.h": "\n".join(header), f"generated/{name}.cpp": "\n".join(source)}


def files(packages, all_items):
    """The text of every generated file, by its path."""
    result = {}
    for package in (*packages, *EMPTY_PACKAGES):
        items = [item for item in all_items if item.source.package == package]
        for path in {generated_header(item.source) for item in items}:
            in_file = [item for item in items if generated_header(item.source) == path]
            result[path] = header_text(package, list(filter(has_class, in_file)))
        result.update(binder_files(package, list(filter(has_class, items))))
    return result
