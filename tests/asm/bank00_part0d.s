; The 65816 code of the routines of $00:E800-$00:EFFF, and of the code encoder that runs
; on into $00:F117, at their ROM addresses: the stream byte, the queued tile, the flag
; mask, the task start, the flag test and the code encoder. The game tests load it into
; a synthetic cartridge image, run a routine natively and in the interpreter, and
; compare the two. Each label asserts the address of its block; $DB (STP) fills what
; lies between.
.p816
.smart off

.segment "CODE"
        .org $8000
        .res $E921 - *, $DB
        .a8
        .i8

; ---- Stream byte ----
L_E921:
        .assert * = $E921, error
        pea $0639
        plb
        lda ($68),y
        iny
        plb
        .assert * = $E929, error
        rts
; ---- Queued tile ----
L_E92A:
        .assert * = $E92A, error
        lda #$00
        sta z:$00
        bra L_E934
L_E930:
        .assert * = $E930, error
        lda #$25
        sta z:$00
L_E934:
        .assert * = $E934, error
        lda #$20
        sta z:$01
        ldx z:$A5
        lda #$80
        sta a:$0600,x
        lda #$02
        sta a:$0603,x
        rep #$21
        .a16
        lda z:$6A
        adc z:$6C
        clc
        adc #$0020
        and #$07FF
        ora #$0800
        sta a:$0601,x
        lda z:$00
        sta a:$0604,x
        sep #$20
        .a8
        txa
        clc
        adc #$06
        sta z:$A5
        .assert * = $E964, error
        rts
; ---- Flag mask ----
        .res $E972 - *, $DB
L_E972:
        .assert * = $E972, error
        lda a:$0A0E
        ora a:$0A0F
        and #$F0
        .assert * = $E97A, error
        rts
; ---- Task start ----
L_E97B:
        .assert * = $E97B, error
        phx
        phy
        php
        phd
        sep #$30
        sta a:$1F46
        stz a:$1F49
        stz a:$1F4B
        lda #$01
        sta a:$1F47
        lda #$02
        sta a:$1F48
        rep #$20
        .a16
        lda #$0000
        tcd
        ldx #$30
        stx a:$0060
        lda #$E624
        .assert * = $E9A2, error
        jsr $81A3
L_E9A5:
        .assert * = $E9A5, error
        pld
        plp
        ply
        plx
        .assert * = $E9A9, error
        rtl
        .a8
; ---- Flag test ----
        .res $EF94 - *, $DB
L_EF94:
        .assert * = $EF94, error
        lda a:$00A9
        and #$D0
        bne L_EFA2
L_EF9B:
        .assert * = $EF9B, error
        lda a:$00A8
        and #$C0
        beq L_EFA6
L_EFA2:
        .assert * = $EFA2, error
        lda #$06
        sta z:$01
L_EFA6:
        .assert * = $EFA6, error
        rts
; ---- Code encoder ----
        .res $EFC9 - *, $DB
L_EFC9:
        .assert * = $EFC9, error
        lda a:$1FD1
        sta z:$1C
        lda a:$1FD4
        sta z:$1D
        stz z:$1E
        ldx #$0E
L_EFD7:
        .assert * = $EFD7, error
        lda a:$1FBC,x
        asl a
        asl a
        rol z:$1E
        dex
        dex
        bpl L_EFD7
L_EFE2:
        .assert * = $EFE2, error
        lda z:$1E
        eor #$FF
        sta z:$1E
        lda a:$1FD3
        beq L_EFF1
L_EFED:
        .assert * = $EFED, error
        lda #$40
        tsb z:$21
L_EFF1:
        .assert * = $EFF1, error
        jsl f:$04BE35
L_EFF5:
        .assert * = $EFF5, error
        and #$03
        sta z:$1F
        bit a:$1FB2
        bpl L_F002
L_EFFE:
        .assert * = $EFFE, error
        lda #$04
        tsb z:$1F
L_F002:
        .assert * = $F002, error
        lda a:$1FB2
        and #$40
        asl a
        tsb z:$21
        lda a:$1FD8
        and #$3F
        tsb z:$21
        lda a:$1FD7
        tsb z:$20
        ldx #$08
        ldy #$00
        lda z:$1C
L_F01C:
        .assert * = $F01C, error
        lsr a
        bcc L_F020
L_F01F:
        .assert * = $F01F, error
        iny
L_F020:
        .assert * = $F020, error
        dex
        bne L_F01C
L_F023:
        .assert * = $F023, error
        tya
        and #$01
        asl a
        asl a
        asl a
        tsb z:$1F
        ldx #$08
        ldy #$00
        lda z:$1D
L_F031:
        .assert * = $F031, error
        lsr a
        bcc L_F035
L_F034:
        .assert * = $F034, error
        iny
L_F035:
        .assert * = $F035, error
        dex
        bne L_F031
L_F038:
        .assert * = $F038, error
        tya
        and #$01
        asl a
        asl a
        asl a
        asl a
        tsb z:$1F
        ldx #$08
        ldy #$00
        lda z:$1E
L_F047:
        .assert * = $F047, error
        lsr a
        bcc L_F04B
L_F04A:
        .assert * = $F04A, error
        iny
L_F04B:
        .assert * = $F04B, error
        dex
        bne L_F047
L_F04E:
        .assert * = $F04E, error
        tya
        and #$01
        asl a
        asl a
        asl a
        asl a
        asl a
        tsb z:$1F
        ldx #$08
        ldy #$00
        lda z:$21
L_F05E:
        .assert * = $F05E, error
        lsr a
        bcc L_F062
L_F061:
        .assert * = $F061, error
        iny
L_F062:
        .assert * = $F062, error
        dex
        bne L_F05E
L_F065:
        .assert * = $F065, error
        tya
        and #$01
        asl a
        asl a
        asl a
        asl a
        asl a
        asl a
        tsb z:$1F
        ldx #$08
        ldy #$00
        lda z:$20
L_F076:
        .assert * = $F076, error
        lsr a
        bcc L_F07A
L_F079:
        .assert * = $F079, error
        iny
L_F07A:
        .assert * = $F07A, error
        dex
        bne L_F076
L_F07D:
        .assert * = $F07D, error
        tya
        and #$01
        asl a
        asl a
        asl a
        asl a
        asl a
        asl a
        asl a
        tsb z:$1F
        lda z:$1F
        and #$03
        sta z:$3C
        asl a
        asl a
        asl a
        asl a
        ora z:$3C
        sta z:$3C
        lda z:$1C
        eor z:$3C
        sta z:$1C
        lda z:$1D
        eor z:$3C
        sta z:$1D
        lda z:$1E
        eor z:$3C
        sta z:$1E
        lda z:$21
        eor z:$3C
        sta z:$21
        lda z:$20
        eor z:$3C
        sta z:$20
        ldx #$0F
L_F0B7:
        .assert * = $F0B7, error
        stz z:$3C
        lda a:$B6A9,x
        beq L_F0C5
L_F0BE:
        .assert * = $F0BE, error
        and z:$1C
        cmp a:$B6A9,x
        rol z:$3C
L_F0C5:
        .assert * = $F0C5, error
        lda a:$B6B9,x
        beq L_F0D1
L_F0CA:
        .assert * = $F0CA, error
        and z:$1D
        cmp a:$B6B9,x
        rol z:$3C
L_F0D1:
        .assert * = $F0D1, error
        lda a:$B6C9,x
        beq L_F0DD
L_F0D6:
        .assert * = $F0D6, error
        and z:$1E
        cmp a:$B6C9,x
        rol z:$3C
L_F0DD:
        .assert * = $F0DD, error
        lda a:$B6D9,x
        beq L_F0E9
L_F0E2:
        .assert * = $F0E2, error
        and z:$1F
        cmp a:$B6D9,x
        rol z:$3C
L_F0E9:
        .assert * = $F0E9, error
        lda a:$B6E9,x
        beq L_F0F5
L_F0EE:
        .assert * = $F0EE, error
        and z:$20
        cmp a:$B6E9,x
        rol z:$3C
L_F0F5:
        .assert * = $F0F5, error
        lda a:$B6F9,x
        beq L_F101
L_F0FA:
        .assert * = $F0FA, error
        and z:$21
        cmp a:$B6F9,x
        rol z:$3C
L_F101:
        .assert * = $F101, error
        lda z:$3C
        sta z:$0C,x
        txa
        asl a
        asl a
        asl a
        clc
        adc z:$3C
        tay
        lda a:$B719,y
        sta f:$7EFFCB,x
        dex
        bpl L_F0B7
L_F117:
        .assert * = $F117, error
        rts
