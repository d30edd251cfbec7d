# Thin front over CMake: `make demo` builds and runs the tool on the shipped example,
# `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)

.PHONY: all build demo test bench clean

all: build

build:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	cmake --build $(BUILD) -j $(JOBS)

demo: build
	mkdir -p examples/out
	cd examples && ../$(BUILD)/tolmar '\uGeometry.pas' '\uShapes.pas' '\hout\DEMO'
	@echo "Output: examples/out/DEMO.RTF and examples/out/DEMO.HPJ"

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	$(BUILD)/tolmar_bench

clean:
	rm -rf $(BUILD)
