# Thin front over CMake: `make demo` builds and runs the tool on the shipped example,
# `make demo-html` writes the example as HTML Help and `make chm` compiles that with chmcmd,
# `make test` builds and runs every test, `make windows` cross-builds tolmar.exe and the
# tests for Windows into their own folder and packs dist/tolmar-windows-x64.zip.
# `make build` and `make demo` build the tool alone; the tests and benchmarks are built by
# `make test` and `make bench`.
BUILD ?= build
WINDOWS_BUILD ?= build-windows
GTEST_SOURCE ?= /usr/src/googletest
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build demo demo-html chm test bench windows windows-test clean

all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTOLMAR_TESTS=OFF -DTOLMAR_BENCH=OFF
	cmake --build $(BUILD) -j $(JOBS) --target tolmar

demo: build
	mkdir -p examples/out
	cd examples && $(abspath $(BUILD))/tolmar '\uGeometry.pas' '\uShapes.pas' '\uShapeLists.pas' '\uVectors.pas' '\uCanvases.pas' '\uPalettes.pas' '\hout\DEMO'
	@echo "Output: examples/out/DEMO.RTF and examples/out/DEMO.HPJ"

# The shipped HTML Help configuration lies beside the tool, where \x finds it.
demo-html: build
	mkdir -p examples/out/html
	cd examples && $(abspath $(BUILD))/tolmar '\xhtmlhelp\tolmar.ini' '\uGeometry.pas' '\uShapes.pas' '\uShapeLists.pas' '\uVectors.pas' '\uCanvases.pas' '\uPalettes.pas' '\hout\html\DEMO'
	@echo "Output: examples/out/html/index.html (open it in a browser) and examples/out/html/DEMO.hhp"

chm: demo-html
	cd examples/out/html && chmcmd DEMO.hhp
	@echo "Output: examples/out/html/DEMO.chm"

test:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTOLMAR_TESTS=ON -DTOLMAR_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS)
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release -DTOLMAR_BENCH=ON
	cmake --build $(BUILD) -j $(JOBS) --target tolmar_bench
	$(BUILD)/tolmar_bench

windows:
	cmake -S . -B $(WINDOWS_BUILD) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
	  -DCMAKE_BUILD_TYPE=Release -DTOLMAR_BENCH=OFF -DTOLMAR_GTEST_SOURCE=$(GTEST_SOURCE)
	cmake --build $(WINDOWS_BUILD) -j $(JOBS)
	cmake --build $(WINDOWS_BUILD) --target windows_zip
	@echo "Output: dist/tolmar-windows-x64.zip"

# The Windows tests under Wine, each in a process of its own; a first run of the tool
# makes Wine's prefix, so that listing the tests does not wait for it.
windows-test: windows
	$(WINDOWS_BUILD)/wine-run $(WINDOWS_BUILD)/tolmar.exe > /dev/null
	cd $(WINDOWS_BUILD) && ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(WINDOWS_BUILD) dist
